// The page's only road to the native side and to the shell. Inside the program every wrapper
// calls the shell; in an ordinary browser (no bridge object) the preview backend answers.
import { invoke } from '@casca/core.js';
import { textoDaTela } from './textos.js';

// The origin the shell serves the page from. There the bridge must exist: a missing one is a
// fault to show, never a reason to invent results for what the user pasted.
const ORIGEM_DO_PROGRAMA = { protocolo: 'mk:', host: 'app' };

/** 'app' with the bridge, 'sem-ponte' on our own origin without it, else 'exemplo'. */
export function modoDaPagina(janela) {
  if (janela === undefined) return 'exemplo';
  if (janela.__casca__) return 'app';
  const { protocol, host } = janela.location;
  const nossa = protocol === ORIGEM_DO_PROGRAMA.protocolo && host === ORIGEM_DO_PROGRAMA.host;
  return nossa ? 'sem-ponte' : 'exemplo';
}

let modo = modoDaPagina(typeof window === 'undefined' ? undefined : window);

/** True when the page runs inside the shell. Decided once, when the page loads. */
export const dentroDoApp = modo === 'app';

export const SEM_PONTE = 'the shell bridge is not available';

let previa = null;
const carregarPrevia = () => (previa ??= import('./previa.js'));
// Fetched as the page loads, so the first canned reply waits for nothing but its own delay.
if (modo === 'exemplo') carregarPrevia();

/** Tests only: chooses the mode as a fresh page load would. */
export function redefinirModo(novo) {
  modo = novo;
}

// Inside the shell call it; without the bridge on our own origin fail; elsewhere preview.
function rotear(noApp, nome, ...args) {
  if (modo === 'app') return noApp();
  if (modo === 'sem-ponte') return Promise.reject(SEM_PONTE);
  return carregarPrevia().then((backend) => backend[nome](...args));
}

let dialogo = null;
let janela = null;
const carregarDialogo = () => (dialogo ??= import('@casca/dialogo.js'));
const carregarJanela = () => (janela ??= import('@casca/janela.js'));

export function pedirSobre() {
  return rotear(() => invoke('sobre'), 'pedirSobre');
}

export function pedirConferencia(pedido) {
  return rotear(() => invoke('conferir', { pedido }), 'pedirConferencia', pedido);
}

export function pedirIdadeDoDominio(analise, dominio) {
  return rotear(
    () => invoke('idade_do_dominio', { analise, dominio }),
    'pedirIdadeDoDominio',
    analise,
    dominio,
  );
}

export function pedirHistorico() {
  return rotear(() => invoke('historico'), 'pedirHistorico');
}

export function pedirLimparHistorico() {
  return rotear(async () => {
    await invoke('limpar_historico');
  }, 'pedirLimparHistorico');
}

export function escolherArquivo() {
  return rotear(async () => {
    const { open } = await carregarDialogo();
    const caminho = await open({
      title: textoDaTela('dlg-escolher-titulo'),
      filters: [{ name: textoDaTela('dlg-escolher-filtro'), extensions: ['eml', 'pdf', 'txt'] }],
      multiple: false,
      directory: false,
    });
    return typeof caminho === 'string' ? caminho : null;
  }, 'escolherArquivo');
}

export function salvarRelatorioComo(analise, nomeSugerido) {
  return rotear(
    async () => {
      const { save } = await carregarDialogo();
      const destino = await save({
        title: textoDaTela('dlg-salvar-titulo'),
        defaultPath: nomeSugerido,
        filters: [{ name: textoDaTela('dlg-salvar-filtro'), extensions: ['html'] }],
      });
      if (typeof destino !== 'string') return null;
      return invoke('salvar_relatorio', { analise, destino });
    },
    'salvarRelatorioComo',
    analise,
    nomeSugerido,
  );
}

export function abrirRelatorio(caminho) {
  return rotear(async () => {
    await invoke('abrir_relatorio', { caminho });
  }, 'abrirRelatorio');
}

export function avisarIdioma(codigo) {
  return rotear(async () => {
    await invoke('definir_idioma', { codigo });
  }, 'avisarIdioma');
}

export function controlarJanela(acao) {
  return rotear(async () => {
    const comandos = await carregarJanela();
    if (acao === 'minimizar') await comandos.minimize();
    else if (acao === 'maximizar') await comandos.toggleMaximize();
    else await comandos.close();
  }, 'controlarJanela');
}
