// Page side of the shell's command bridge. Before any page script runs, the shell puts
// `window.__casca__` into the top frame, carrying the per-launch key as `chave`; a call is posted
// as `{chave, cmd, args}` to the script message handler `casca`, which answers with the reply's
// JSON text or fails with the error's JSON text (an error record, or a plain string).

function decodificar(valor) {
  if (typeof valor !== 'string') return valor === undefined ? null : valor;
  try {
    return JSON.parse(valor);
  } catch {
    return valor;
  }
}

// WebKit hands a failed reply over as an Error whose message is the text the shell gave.
function motivo(falha) {
  if (falha !== null && typeof falha === 'object' && typeof falha.message === 'string') {
    return decodificar(falha.message);
  }
  return decodificar(falha);
}

/** Calls the native command `cmd`; resolves with its reply, rejects with its error value. */
export function invoke(cmd, args = {}) {
  const ponte = globalThis.window?.__casca__;
  const canal = globalThis.window?.webkit?.messageHandlers?.casca;
  if (!ponte || !canal) return Promise.reject('the shell bridge is not available');
  let envio;
  try {
    envio = canal.postMessage({ chave: ponte.chave, cmd, args });
  } catch (falha) {
    return Promise.reject(motivo(falha));
  }
  return Promise.resolve(envio).then(decodificar, (falha) => Promise.reject(motivo(falha)));
}
