// Page entry: draws the root into #root once the document has been parsed.
import { render } from 'preact';
import './visual/fontes.css';
import './visual/estilo.css';
import { Aplicativo } from './Aplicativo.jsx';

render(<Aplicativo />, document.getElementById('root'));
