// Launch key, injected bridge script and the checks of posted messages.
#include "casca/ponte.hpp"

#include <sys/random.h>

#include <array>

#include "casca/leitor_json.hpp"
#include "parar.hpp"

namespace casca {

// Makes the random launch key, writes it into the script injected in the page, and turns a posted
// message into a request only if it brings that key back. The script's invoke() sends the key with
// each command, and ler_mensagem compares it before it looks at the command. The same key must
// therefore be given to script_da_ponte and ler_mensagem, or messages are refused. Nothing is kept
// here between calls. rota_do_plugin separately splits a command name into its plugin and its
// command.
std::string nova_chave() {
  std::array<unsigned char, 32> bytes{};
  std::size_t lidos = 0;
  while (lidos < bytes.size()) {
    // getrandom may return fewer bytes than asked for, so each pass asks only for the rest and
    // places it after what has already arrived.
    const ssize_t n = getrandom(bytes.data() + lidos, bytes.size() - lidos, 0);
    if (n < 0) {
      // Without a random key the bridge cannot be guarded: a broken invariant.
      parar("casca: no random source for the bridge key");
    }
    lidos += static_cast<std::size_t>(n);
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string chave;
  // High half first: 0xa7 becomes "a7", and 32 bytes give 64 characters. Hex digits need no
  // escaping inside the script's quoted string.
  for (unsigned char b : bytes) {
    chave += hex[b >> 4];
    chave += hex[b & 15];
  }
  return chave;
}

namespace {

// Gathers the differences of the whole text instead of stopping at the first, so the time taken
// does not tell how many leading characters were right. Only a difference in length returns early.
bool iguais_em_tempo_constante(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diferenca = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    diferenca |= static_cast<unsigned char>(a[i] ^ b[i]);
  }
  return diferenca == 0;
}

// The bridge object and the drag regions. A reply arrives as its JSON text, a refusal as an
// error whose message is the JSON text of the error value; invoke() parses both back.
constexpr std::string_view script = R"JS((() => {
  const canal = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.casca;
  if (!canal || window.top !== window) return;
  const chave = "@CHAVE@";
  const postar = canal.postMessage.bind(canal);
  const valor = (texto) => {
    if (typeof texto !== "string") return texto === undefined ? null : texto;
    try { return JSON.parse(texto); } catch { return texto; }
  };
  const invoke = (cmd, args = {}) =>
    postar({ chave, cmd, args }).then(valor, (e) => {
      throw valor(e && typeof e === "object" && "message" in e ? e.message : e);
    });
  Object.defineProperty(window, "__casca__", {
    value: Object.freeze({ chave, invoke }), enumerable: false, configurable: false, writable: false,
  });

  const clicaveis = new Set(["A", "BUTTON", "INPUT", "SELECT", "TEXTAREA", "LABEL", "SUMMARY"]);
  const papeis = new Set(["button", "link", "checkbox", "radio", "switch", "tab", "menuitem",
    "menuitemcheckbox", "menuitemradio", "option", "slider", "spinbutton", "textbox",
    "searchbox", "combobox", "treeitem", "gridcell"]);
  const clicavel = (el) => clicaveis.has(el.tagName) || el.isContentEditable ||
    (el.hasAttribute("tabindex") && el.tabIndex !== -1) ||
    papeis.has((el.getAttribute("role") || "").trim().toLowerCase());
  const naRegiao = (alvo) => {
    for (let el = alvo; el && el.nodeType === 1; el = el.parentElement) {
      const valor = el.getAttribute("data-arraste");
      if (valor === "false") return false;
      if (valor === "deep") return true;
      if (valor === "" || valor === "true") return el === alvo;
      if (clicavel(el)) return false;
    }
    return false;
  };
  document.addEventListener("mousedown", (e) => {
    if (e.button !== 0 || e.detail > 2 || !naRegiao(e.target)) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    const cmd = e.detail === 2 ? "plugin:window|internal_toggle_maximize" : "plugin:window|start_dragging";
    invoke(cmd, { label: "main" }).catch(() => {});
  }, true);
})();
)JS";

}  // namespace

std::string script_da_ponte(std::string_view chave) {
  std::string s(script);
  const std::string marca = "@CHAVE@";
  // The marker must stand in the script exactly once: only the first occurrence is filled in, and
  // replace throws std::out_of_range when find returns npos.
  s.replace(s.find(marca), marca.size(), chave);
  return s;
}

std::variant<PedidoDaPagina, std::string> ler_mensagem(std::string_view json,
                                                       std::string_view chave,
                                                       std::size_t maior_texto) {
  auto lida = ler_json(json, {.texto = maior_texto});
  auto* lido = std::get_if<JsonLido>(&lida);
  if (!lido || !lido->valor.is_object()) return std::string("invalid bridge message");
  nlohmann::json& mensagem = lido->valor;
  auto c = mensagem.find("chave");
  // The type is tested before get_ref, which throws on a value that is not a string. A missing
  // key, one of another type and a wrong one get the same answer.
  if (c == mensagem.end() || !c->is_string() ||
      !iguais_em_tempo_constante(c->get_ref<const std::string&>(), chave)) {
    return std::string("invalid bridge key");
  }
  auto cmd = mensagem.find("cmd");
  if (cmd == mensagem.end() || !cmd->is_string()) return std::string("invalid bridge message");
  PedidoDaPagina pedido{cmd->get<std::string>(), nlohmann::json::object(), lido->textos_cortados};
  // Missing or null arguments leave the empty object set above, so a request always carries an
  // object; an array, string or number is refused.
  if (auto a = mensagem.find("args"); a != mensagem.end() && !a->is_null()) {
    if (!a->is_object()) return std::string("invalid bridge message");
    pedido.argumentos = std::move(*a);
  }
  return pedido;
}

// "plugin:window|close" gives "window" and "close", "plugin:window" gives "window" and no command,
// and "plugin:a|b|c" gives "a" and "b", dropping the rest. A name without the prefix gives an
// empty route.
Rota rota_do_plugin(std::string_view nome) {
  constexpr std::string_view prefixo = "plugin:";
  if (nome.substr(0, prefixo.size()) != prefixo) return {};
  nome.remove_prefix(prefixo.size());
  const std::size_t barra = nome.find('|');
  if (barra == std::string_view::npos) return {nome, {}};
  std::string_view comando = nome.substr(barra + 1);
  return {nome.substr(0, barra), comando.substr(0, comando.find('|'))};
}

}  // namespace casca
