// Page entry: fetches the catalogue of the starting language, and the font faces the first screen
// draws with, while the rest of the page script loads; then draws the root into #root, so the
// first drawing is already in that language and needs no fallback fonts.
import { render } from 'preact';
import './visual/fontes.css';
import './visual/estilo.css';
import { Aplicativo } from './Aplicativo.jsx';
import { carregarFontesIniciais } from './visual/fontesIniciais.js';
import { idiomaInicial, idiomaPadrao, pacoteDoIdioma } from './textos.js';

const idioma = idiomaInicial();
const fontes = carregarFontesIniciais(idioma);
pacoteDoIdioma(idioma)
  .catch(() => pacoteDoIdioma(idiomaPadrao))
  .catch((falha) => console.error('locales', falha))
  .then(() => fontes)
  .then(() => render(<Aplicativo />, document.getElementById('root')));
