// The language each text of a result was made in. The native side makes a result's texts in its
// language of the moment and the page shows them as they came, whatever it shows itself; each is
// marked with its language and direction, so a Japanese result under the Arabic page keeps its
// full stops at the end. The summary tells the language: every language has its own.
import resumos from 'virtual:resumos';
import { ControlesVisiveis } from './textoDeFora.jsx';
import { direcaoDoIdioma, idiomaDaTela } from './textos.js';

const idiomaPorResumo = new Map(Object.entries(resumos));

/** The language whose engine summary `resumo` is, or null when it is none of them. */
export function idiomaDoResumo(resumo) {
  return idiomaPorResumo.get(resumo) ?? null;
}

// Results whose texts are not all of one language: a look-up's reply keeps the texts of the
// result it was made from and adds others in the language the native side has by then.
const marcados = new WeakMap();

function deUmIdioma(a, idioma) {
  const todos = (lista) => (lista ?? []).map(() => idioma);
  return {
    resumo: idioma,
    sinais: todos(a.sinais),
    dados: todos(a.dados),
    conselhos: todos(a.conselhos),
  };
}

/**
 * The language code of each text of the result `a`, null where it is not known:
 * { resumo, sinais, dados, conselhos }, the lists index by index with the result's own.
 */
export function idiomasDoResultado(a) {
  return marcados.get(a) ?? deUmIdioma(a, idiomaDoResumo(a.resumo));
}

/**
 * Marks `nova`, the reply of a look-up made on `anterior`: a text it kept from `anterior` keeps
 * its language, a new one takes the reply's (its summary's, else the page's, which the native
 * side follows).
 */
export function herdarIdiomas(nova, anterior) {
  const antes = idiomasDoResultado(anterior);
  const agora = idiomaDoResumo(nova.resumo) ?? idiomaDaTela;
  const herdar = (lista = [], listaAntes = [], idiomasAntes) => {
    const vistos = listaAntes.map((x) => JSON.stringify(x));
    return lista.map((x) => {
      const i = vistos.indexOf(JSON.stringify(x));
      return i < 0 ? agora : idiomasAntes[i];
    });
  };
  marcados.set(nova, {
    resumo: agora,
    sinais: herdar(nova.sinais, anterior.sinais, antes.sinais),
    dados: herdar(nova.dados, anterior.dados, antes.dados),
    conselhos: herdar(nova.conselhos, anterior.conselhos, antes.conselhos),
  });
}

/**
 * A text of a result, isolated in its own language and direction; one whose language is not known
 * takes its direction from its own letters. A text's embeddings and overrides, which can only
 * have come from what was checked (a sender's name in an explanation), are shown by name.
 */
export function TextoNoIdioma({ idioma, children }) {
  const conteudo =
    typeof children === 'string' ? <ControlesVisiveis texto={children} soEmbutimentos /> : children;
  if (!idioma) return <bdi>{conteudo}</bdi>;
  return (
    <bdi lang={idioma} dir={direcaoDoIdioma(idioma)}>
      {conteudo}
    </bdi>
  );
}
