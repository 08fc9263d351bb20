// The start of a window: the theme and languages the page sees, the background the shell gave the
// view, then the window closes.
const { invoke } = window.__casca__;
const escuro = window.matchMedia("(prefers-color-scheme: dark)").matches;
await invoke("relatar", {
  texto: `partida escuro=${escuro} idiomas=${navigator.languages.join(",")} idioma=${navigator.language}`,
});
await invoke("fundo");
await invoke("plugin:window|close", { label: "main" });
