import { afterEach, describe, expect, it, vi } from 'vitest';
import { invoke } from '@casca/core.js';
import { open, save } from '@casca/dialogo.js';
import { close, minimize, startDragging, toggleMaximize } from '@casca/janela.js';

afterEach(() => {
  delete window.__casca__;
});

describe('page side of the bridge', () => {
  it('refuses every call when the shell put no bridge object', async () => {
    await expect(invoke('sobre')).rejects.toBe('the shell bridge is not available');
  });

  it('hands calls to the bridge object, with empty arguments by default', async () => {
    const chamar = vi.fn(async (cmd) => (cmd === 'sobre' ? { versao: '0.1.1' } : null));
    window.__casca__ = { chave: 'k', invoke: chamar };
    expect(await invoke('sobre')).toEqual({ versao: '0.1.1' });
    await open({ title: 'a' });
    await save({ defaultPath: 'r.html' });
    await minimize();
    await toggleMaximize();
    await close();
    await startDragging();
    expect(chamar.mock.calls).toEqual([
      ['sobre', {}],
      ['plugin:dialog|open', { options: { title: 'a' } }],
      ['plugin:dialog|save', { options: { defaultPath: 'r.html' } }],
      ['plugin:window|minimize', { label: 'main' }],
      ['plugin:window|toggle_maximize', { label: 'main' }],
      ['plugin:window|close', { label: 'main' }],
      ['plugin:window|start_dragging', { label: 'main' }],
    ]);
  });

  it('passes a refusal on unchanged', async () => {
    const erro = { erro: 'gravacao', caminho: '/r.html', mensagem: 'cheio' };
    window.__casca__ = { chave: 'k', invoke: () => Promise.reject(erro) };
    await expect(invoke('salvar_relatorio')).rejects.toBe(erro);
  });
});
