// The title bar's language picker: a select-only combobox whose list the page draws itself, so the
// list follows the page's theme and direction (the web view's native pop-up is a toolkit menu
// that does neither) and the picker is only as wide as the chosen language.
import { useRef, useState } from 'preact/hooks';
import { Languages } from 'lucide-preact';
import { Icone } from '../../comum.jsx';
import { eTab } from '../../hooks/useCicloDeFoco.js';
import { idiomasDaTela, textoDaTela } from '../../textos.js';

const ID_DA_LISTA = 'lista-de-idiomas';
const idDaOpcao = (codigo) => `idioma-${codigo}`;
// Letters typed within this many milliseconds of each other make one search.
const PAUSA_DA_BUSCA = 500;
const SALTO_DE_PAGINA = 10;

const semAcentos = (texto) => texto.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase();

/**
 * The option that typed letters pick, searching on from `atual` and wrapping: one letter moves to
 * the next name starting with it; more letters keep to the first name, `atual` included, that
 * starts with them, or, when every letter is the same, move on as one letter would.
 */
export function opcaoPorBusca(nomes, busca, atual) {
  const achar = (prefixo, inicio) =>
    nomes
      .map((_, i) => (inicio + i) % nomes.length)
      .find((i) => semAcentos(nomes[i]).startsWith(prefixo));
  const letras = [...semAcentos(busca)];
  const mesmaLetra = letras.every((l) => l === letras[0]);
  if (letras.length === 1) return achar(letras[0], atual + 1);
  return achar(letras.join(''), atual) ?? (mesmaLetra ? achar(letras[0], atual + 1) : undefined);
}

export function SeletorDeIdioma({ idioma, onEscolher }) {
  const [aberto, setAberto] = useState(false);
  const [ativo, setAtivo] = useState(0);
  const caixa = useRef(null);
  const lista = useRef(null);
  const busca = useRef({ texto: '', quando: 0 });

  const nomes = idiomasDaTela.map((i) => i.nome);
  const atual = Math.max(0, idiomasDaTela.findIndex((i) => i.codigo === idioma));
  const ultimo = idiomasDaTela.length - 1;

  const abrir = (indice) => {
    setAtivo(indice);
    setAberto(true);
  };
  const escolher = (indice) => {
    setAberto(false);
    const { codigo } = idiomasDaTela[indice];
    if (codigo !== idioma) onEscolher(codigo);
  };

  const buscando = () =>
    busca.current.texto !== '' && Date.now() - busca.current.quando < PAUSA_DA_BUSCA;
  const digitar = (letra) => {
    const texto = buscando() ? busca.current.texto + letra : letra;
    busca.current = { texto, quando: Date.now() };
    const de = aberto ? ativo : atual;
    const achado = opcaoPorBusca(nomes, texto, de);
    abrir(achado ?? de);
  };

  const aoTeclar = (evento) => {
    const { key, altKey, ctrlKey, metaKey } = evento;
    // Ctrl+Enter is the window's shortcut (the check screen's), not the picker's.
    if (key === 'Enter' && (ctrlKey || metaKey)) {
      setAberto(false);
      return;
    }
    const letra = [...key].length === 1 && !altKey && !ctrlKey && !metaKey;
    if (letra && (key !== ' ' || buscando())) {
      evento.preventDefault();
      digitar(key);
      return;
    }
    if (!aberto) {
      if (['ArrowDown', 'ArrowUp', 'Enter', ' '].includes(key)) abrir(atual);
      else if (key === 'Home') abrir(0);
      else if (key === 'End') abrir(ultimo);
      else return;
      evento.preventDefault();
      return;
    }
    if (eTab(evento)) {
      escolher(ativo);
      return;
    }
    if (key === 'ArrowUp' && altKey) escolher(ativo);
    else if (key === 'ArrowDown') setAtivo(Math.min(ultimo, ativo + 1));
    else if (key === 'ArrowUp') setAtivo(Math.max(0, ativo - 1));
    else if (key === 'Home') setAtivo(0);
    else if (key === 'End') setAtivo(ultimo);
    else if (key === 'PageDown') setAtivo(Math.min(ultimo, ativo + SALTO_DE_PAGINA));
    else if (key === 'PageUp') setAtivo(Math.max(0, ativo - SALTO_DE_PAGINA));
    else if (key === 'Enter' || key === ' ') escolher(ativo);
    else if (key === 'Escape') setAberto(false);
    else return;
    evento.preventDefault();
  };

  // A press anywhere on the picker but its list opens or closes it, as on a select.
  const aoClicar = (evento) => {
    if (lista.current?.contains(evento.target)) return;
    caixa.current?.focus();
    if (aberto) setAberto(false);
    else abrir(atual);
  };

  const rotulo = textoDaTela('tb-idioma');
  // No tooltip while the list is open: it would stand over the list's first option.
  return (
    <div class="tb-lang" title={aberto ? undefined : rotulo} onClick={aoClicar}>
      <Icone icone={Languages} tamanho={15} />
      <div
        ref={caixa}
        role="combobox"
        class="tb-lang-valor"
        tabIndex={0}
        aria-label={rotulo}
        aria-haspopup="listbox"
        aria-expanded={aberto ? 'true' : 'false'}
        aria-controls={ID_DA_LISTA}
        aria-activedescendant={aberto ? idDaOpcao(idiomasDaTela[ativo].codigo) : undefined}
        lang={idiomasDaTela[atual].codigo}
        onKeyDown={aoTeclar}
        onBlur={() => setAberto(false)}
      >
        {nomes[atual]}
      </div>
      <ul
        ref={lista}
        id={ID_DA_LISTA}
        role="listbox"
        class="tb-lang-lista"
        aria-label={rotulo}
        tabIndex={-1}
        hidden={!aberto}
        // Keeps the focus on the combobox while an option is pressed.
        onMouseDown={(evento) => evento.preventDefault()}
      >
        {idiomasDaTela.map((i, indice) => (
          <li
            key={i.codigo}
            id={idDaOpcao(i.codigo)}
            role="option"
            lang={i.codigo}
            class={indice === ativo ? 'ativo' : undefined}
            aria-selected={i.codigo === idioma ? 'true' : 'false'}
            onClick={() => escolher(indice)}
          >
            {i.nome}
          </li>
        ))}
      </ul>
    </div>
  );
}
