// The display test's script: each step reports one line through the bridge ("relatar"); the
// native test program prints it and the test reads the lines in order.
const { invoke } = window.__casca__;
const relatar = (texto) => invoke("relatar", { texto });
const texto = (v) => JSON.stringify(v);
const tentar = async (nome, cmd, args) => {
  try {
    await relatar(`${nome} ok ${texto(await invoke(cmd, args))}`);
  } catch (e) {
    await relatar(`${nome} erro ${texto(e)}`);
  }
};
const esperar = (ms) => new Promise((r) => setTimeout(r, ms));

await relatar(`carregada violacoes=${window.__violacoes.length} ${window.__violacoes.join(",")}`);
await tentar("eco", "eco", { a: 1, b: "ç😀" });
await tentar("ordem", "ordem", {});
await tentar("falha", "falha", {});
await tentar("tarde", "tarde", {});
await tentar("desconhecido", "desconhecido", {});
await tentar("maximize", "plugin:window|maximize", { label: "main" });
await tentar("grupo", "plugin:app|version", {});
await tentar("nao_feito", "plugin:window|is_maximized", { label: "main" });
await tentar("outra_janela", "plugin:window|minimize", { label: "outra" });
try {
  eval("1");
  await relatar("eval rodou");
} catch {
  await relatar("eval bloqueado");
}
const antes = location.href;
location.href = "https://example.invalid/";
await esperar(300);
await relatar(`navegacao ${location.href === antes ? "bloqueada" : "saiu"}`);
await relatar(`janela_nova ${window.open("https://example.invalid/") === null ? "bloqueada" : "abriu"}`);

const quadro = document.createElement("iframe");
quadro.src = "sub.html";
document.body.append(quadro);
await esperar(500);

await invoke("medir");
await invoke("continuar");
await invoke("medir");
// Dragging by the title bar, then resizing by the bottom-right edge: the test moves the pointer.
await invoke("continuar");
await invoke("medir");
await invoke("continuar");
await invoke("medir");
// A double press on the title bar maximises; the button restores.
await invoke("continuar");
await invoke("esperar", { estado: "maximizada" });
await invoke("plugin:window|toggle_maximize", { label: "main" });
await invoke("esperar", { estado: "normal" });
await invoke("plugin:window|toggle_maximize", { label: "main" });
await invoke("esperar", { estado: "maximizada" });
await invoke("plugin:window|toggle_maximize", { label: "main" });
await invoke("esperar", { estado: "normal" });
await invoke("plugin:window|minimize", { label: "main" });
await invoke("esperar", { estado: "minimizada" });
await invoke("plugin:window|close", { label: "main" });
