// Starts the system's Chromium for the end-to-end tests and the drawings: headless, quiet,
// with a fresh profile folder that `fechar` removes.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export async function abrirNavegador(opcoes = {}) {
  const pasta = await mkdtemp(join(tmpdir(), 'mk-chromium-'));
  const contexto = await chromium.launchPersistentContext(pasta, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
    ...opcoes,
  });
  const fechar = async () => {
    await contexto.close();
    await rm(pasta, { recursive: true, force: true });
  };
  return { contexto, fechar };
}
