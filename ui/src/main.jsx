// Page entry: fetches the catalogue of the starting language while the rest of the page script
// loads, then draws the root into #root, so the first drawing is already in that language.
import { render } from 'preact';
import './visual/fontes.css';
import './visual/estilo.css';
import { Aplicativo } from './Aplicativo.jsx';
import { idiomaInicial, idiomaPadrao, pacoteDoIdioma } from './textos.js';

pacoteDoIdioma(idiomaInicial())
  .catch(() => pacoteDoIdioma(idiomaPadrao))
  .catch((falha) => console.error('locales', falha))
  .then(() => render(<Aplicativo />, document.getElementById('root')));
