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
// The test program takes strings of 1000 bytes at most.
const longo = "x".repeat(1001);
await tentar("no_limite", "tamanho", { t: longo.slice(1) });
await tentar("longo", "tamanho", { t: longo });
await tentar("plugin_longo", "plugin:window|minimize", { label: longo });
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

// Right-clicks: no menu on the page, the editing items only in the text field. Then the keys
// that would reload or go back, and the page's own reload and step back: the page stays.
await invoke("medir");
await invoke("continuar");
await invoke("menu");
await invoke("continuar");
await invoke("menu");
window.__mesma = true;
await invoke("continuar");
location.reload();
await esperar(500);
history.back();
await esperar(500);
await relatar(`recarregar ${window.__mesma === true ? "recusado" : "?"}`);

// Dialog options of the wrong form are refused before any dialog opens.
await tentar("opcoes", "plugin:dialog|open", { options: 5 });
// The test cancels the save dialog, accepts a name that exists (no question: the program
// never writes over a file) and types a file's name into the open dialog: both start in the
// documents folder.
await tentar("salvar", "plugin:dialog|save", {
  options: { title: "Salvar carta", defaultPath: "relatorio.html" },
});
await tentar("salvar_existente", "plugin:dialog|save", {
  options: { title: "Salvar outra", defaultPath: "relatorio.html" },
});
await tentar("abrir", "plugin:dialog|open", {
  options: { title: "Abrir carta", filters: [{ name: "Texto", extensions: ["txt"] }] },
});

await invoke("plugin:window|toggle_maximize", { label: "main" });
await invoke("esperar", { estado: "maximizada" });
await invoke("plugin:window|toggle_maximize", { label: "main" });
await invoke("esperar", { estado: "normal" });
await invoke("plugin:window|minimize", { label: "main" });
await invoke("esperar", { estado: "minimizada" });
await invoke("plugin:window|close", { label: "main" });
