// Page side of the shell's command bridge. Before any page script runs, the shell puts
// `window.__casca__` into the top frame: it carries the per-launch key and posts
// `{chave, cmd, args}` to the script message handler `casca`, decoding the JSON reply, or the
// JSON error value of a refusal (an error record, or a plain string).

/** Calls the native command `cmd`; resolves with its reply, rejects with its error value. */
export function invoke(cmd, args = {}) {
  const ponte = globalThis.window?.__casca__;
  if (!ponte || typeof ponte.invoke !== 'function') {
    return Promise.reject('the shell bridge is not available');
  }
  return ponte.invoke(cmd, args);
}
