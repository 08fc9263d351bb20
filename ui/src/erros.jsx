// How a failed page call becomes an error record, its words in the page language, and its box.
import { useRef } from 'preact/hooks';
import { TriangleAlert } from 'lucide-preact';
import { Icone, nomeDoArquivo } from './comum.jsx';
import { caminhoEmTexto } from './textoDeFora.jsx';
import { useAVista } from './hooks/useAVista.js';
import { textoDaTela } from './textos.js';

export function comoErro(valor) {
  if (valor !== null && typeof valor === 'object' && 'erro' in valor) return valor;
  return { erro: 'leitura', caminho: '', mensagem: String(valor) };
}

/**
 * A clearing of the history that failed, or a saved report that could not be opened: records of
 * the page's own, so the words say what failed (not "could not read the file") with the native
 * side's reason inside.
 */
export const erroAoApagarHistorico = (falha) => ({
  erro: 'apagar_historico',
  mensagem: String(comoErro(falha).mensagem ?? ''),
});
export const erroAoAbrirRelatorio = (caminho, falha) => ({
  erro: 'abrir_relatorio',
  caminho,
  mensagem: String(comoErro(falha).mensagem ?? ''),
});

export function textoDoErro(erro) {
  const nome = () => nomeDoArquivo(String(erro.caminho ?? ''));
  const mensagem = String(erro.mensagem ?? '');
  switch (erro.erro) {
    case 'vazio':
      return textoDaTela('err-vazio');
    case 'nao_existe':
      return textoDaTela('err-nao-existe', { nome: nome() });
    case 'leitura':
      return erro.caminho
        ? textoDaTela('err-leitura', { nome: nome(), mensagem })
        : textoDaTela('err-leitura-arquivo', { mensagem });
    case 'gravacao':
      return textoDaTela('err-gravacao', { nome: nome(), mensagem });
    case 'formato':
      // Without a path the refusal is of the pasted text, which has no name to show.
      return erro.caminho
        ? textoDaTela('err-formato', { nome: nome(), mensagem })
        : textoDaTela('err-formato-texto', { mensagem });
    case 'rede':
      return textoDaTela('err-rede', { mensagem });
    case 'apagar_historico':
      return textoDaTela('err-apagar-historico', { mensagem });
    case 'abrir_relatorio':
      return textoDaTela('err-abrir-relatorio', {
        caminho: caminhoEmTexto(erro.caminho),
        mensagem,
      });
    default:
      return '';
  }
}

/** The error box; each new error is brought into view as it appears. */
export function CaixaDeErro({ erro }) {
  const caixa = useRef(null);
  useAVista(caixa, erro);
  return (
    <div ref={caixa} class="erro-box" role="alert">
      <Icone icone={TriangleAlert} />
      <span>{textoDoErro(erro)}</span>
    </div>
  );
}
