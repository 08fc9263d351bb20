// How the page shows texts it did not write: what the user checked and the texts of a result.
// Each is isolated, so it cannot reorder what stands around it, and its direction controls are
// written by name (<U+202E>) instead of applied: a right-to-left override before "gnp.exe" would
// otherwise show the file name as "exe.png".

// The user's own text: every embedding, override and isolate.
const CONTROLES = /[\u202A-\u202E\u2066-\u2069]/g;
// A result's texts: the embeddings and overrides only, which no catalogue uses, so any there came
// from what was checked. The Arabic catalogues isolate their arguments with U+2066, U+2068 and
// U+2069, and those must work.
const EMBUTIMENTOS = /[\u202A-\u202E]/g;

/** "<U+202E>" for U+202E. */
export function nomeDoControle(controle) {
  return `<U+${controle.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}>`;
}

/** The text in pieces: plain runs as strings, each direction control as { controle }. */
export function partesDoTexto(texto, { soEmbutimentos = false } = {}) {
  const padrao = soEmbutimentos ? EMBUTIMENTOS : CONTROLES;
  const partes = [];
  let desde = 0;
  for (const achado of texto.matchAll(padrao)) {
    if (achado.index > desde) partes.push(texto.slice(desde, achado.index));
    partes.push({ controle: achado[0] });
    desde = achado.index + achado[0].length;
  }
  if (desde < texto.length) partes.push(texto.slice(desde));
  return partes;
}

/**
 * The text with its direction controls shown by name. Each name is a left-to-right isolate of
 * its own, so it reads the same in any direction and does not decide the direction of the text
 * around it.
 */
export function ControlesVisiveis({ texto, soEmbutimentos = false }) {
  return partesDoTexto(String(texto ?? ''), { soEmbutimentos }).map((parte, i) =>
    typeof parte === 'string' ? (
      parte
    ) : (
      <bdi key={i} dir="ltr">
        {nomeDoControle(parte.controle)}
      </bdi>
    ),
  );
}

/** A text of the user's, isolated, taking its direction from its own letters. */
export function TextoDoUsuario({ texto, lang }) {
  return (
    <bdi lang={lang}>
      <ControlesVisiveis texto={texto} />
    </bdi>
  );
}

/**
 * A sender as the engine joins name and address, "name <address>": the name and the address,
 * or null when the text is not of that form (a cut excerpt, for one).
 */
export function nomeEEndereco(texto) {
  const abre = texto.lastIndexOf(' <');
  if (abre < 0 || !texto.endsWith('>')) return null;
  return { nome: texto.slice(0, abre), endereco: texto.slice(abre + 1) };
}

/**
 * A sender, "name <address>": the whole takes the direction of the name and the address is
 * isolated within it, so an Arabic name and a Latin address each read in order and the closing
 * ">" stays with the address.
 */
export function Remetente({ texto }) {
  const partes = nomeEEndereco(texto);
  if (partes === null) return <TextoDoUsuario texto={texto} />;
  return (
    <bdi>
      <ControlesVisiveis texto={partes.nome} /> <TextoDoUsuario texto={partes.endereco} />
    </bdi>
  );
}

/**
 * The first line of a checked e-mail's copy, "label: name <address>": the label is in the
 * language of the check and decides the line's direction; the sender is isolated from it.
 */
export function LinhaDoRemetente({ linha }) {
  const fim = linha.indexOf(': ');
  if (fim < 0) return <TextoDoUsuario texto={linha} />;
  return (
    <bdi>
      <ControlesVisiveis texto={linha.slice(0, fim + 1)} />{' '}
      <Remetente texto={linha.slice(fim + 2)} />
    </bdi>
  );
}

// A path's separators, either kind, kept as they are written.
const SEPARADORES = /([\\/]+)/;

/**
 * A file path, read left to right in any page. Each name between separators is isolated on its
 * own: left bare, an Arabic folder name and an Arabic file name would join across the "/" into one
 * right-to-left run and swap places.
 */
export function Caminho({ caminho }) {
  return (
    <bdi dir="ltr">
      {String(caminho ?? '')
        .split(SEPARADORES)
        .map((parte, i) => {
          if (parte === '') return null;
          if (i % 2 === 1) return parte;
          return (
            <bdi key={i}>
              <ControlesVisiveis texto={parte} />
            </bdi>
          );
        })}
    </bdi>
  );
}

const LRI = '\u2066';
const FSI = '\u2068';
const PDI = '\u2069';

/** The same inside a text: each name between FSI and PDI, the whole between LRI and PDI. */
export function caminhoEmTexto(caminho) {
  const partes = String(caminho ?? '').split(SEPARADORES);
  const isoladas = partes.map((p, i) => (i % 2 === 1 || p === '' ? p : `${FSI}${p}${PDI}`));
  return `${LRI}${isoladas.join('')}${PDI}`;
}
