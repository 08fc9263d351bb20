// Runs inside a subframe of the page's own origin: it has no bridge object of its own, and a
// message posted with a guessed key is refused.
const canal = window.webkit.messageHandlers.casca;
const relatar = (texto) => window.top.__casca__.invoke("relatar", { texto });
relatar(`sub: ponte ${typeof window.__casca__}`);
for (const chave of [undefined, "0".repeat(64)]) {
  canal.postMessage({ chave, cmd: "relatar", args: { texto: "sub: passou" } }).then(
    () => relatar("sub: aceita"),
    (e) => relatar(`sub: recusada ${e && e.message}`),
  );
}
