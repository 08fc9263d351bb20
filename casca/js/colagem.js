// Pastes the shell reads itself, when the program turns them on: Ctrl+V, Shift+Insert and a middle
// click (X's primary selection) never reach the web view, which would hold the page while it reads
// a large clipboard. The element where the paste would land (the focused one; for a middle click,
// the one under the pointer) first gets a cancelable COLANDO event: cancelling it says the page
// takes the paste. The shell then reads the text without holding the page and dispatches a
// cancelable COLAR event at the same place. Its `detail` holds `bytes`, the text's size in UTF-8
// (0 when there is none), `endereco`, where the page may fetch the text once (lerColagem; empty
// when the text is longer than the shell lets a call carry), and `esperar(promessa)`: keys
// pressed after the paste wait for the promises handed to it. Cancelling COLAR takes the paste;
// otherwise, as when COLANDO is left alone, the web view pastes as ever, where the key or the
// click puts it, and the keys follow.

export const COLANDO = 'casca:colando';
export const COLAR = 'casca:colar';

// Text decoded between two chances for the page to draw: decoding tens of megabytes at once would
// hold it for most of a second.
const BYTES_POR_VEZ = 4 * 1024 * 1024;

const vez = () => new Promise((pronto) => setTimeout(pronto, 0));

/** The text of a COLAR event, fetched from the shell; fetch it while the event is being handled. */
export async function lerColagem(detail) {
  const resposta = await fetch(detail.endereco);
  if (!resposta.ok || !resposta.body) {
    throw new Error(`the pasted text is gone (${resposta.status})`);
  }
  const leitor = resposta.body.getReader();
  const decodificador = new TextDecoder();
  const partes = [];
  let desdeAUltimaVez = 0;
  for (;;) {
    const { done, value } = await leitor.read();
    if (done) break;
    partes.push(decodificador.decode(value, { stream: true }));
    desdeAUltimaVez += value.length;
    if (desdeAUltimaVez >= BYTES_POR_VEZ) {
      desdeAUltimaVez = 0;
      await vez();
    }
  }
  partes.push(decodificador.decode());
  return partes.join('');
}
