// A small W3C WebDriver client over plain HTTP, enough to drive the program through
// WebKitWebDriver: sessions, elements, scripts, key actions, window rectangles, screenshots.
import http from 'node:http';

const ELEMENTO = 'element-6066-11e4-a52e-4f735466cecf';

/** One HTTP exchange with the driver; resolves with the reply's `value`, rejects on an error. */
function pedir(porta, metodo, caminho, corpo) {
  const dados = corpo === undefined ? undefined : Buffer.from(JSON.stringify(corpo));
  return new Promise((resolver, rejeitar) => {
    const req = http.request(
      {
        host: '127.0.0.1',
        port: porta,
        method: metodo,
        path: caminho,
        headers: dados
          ? { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': dados.length }
          : {},
      },
      (res) => {
        const partes = [];
        res.on('data', (p) => partes.push(p));
        res.on('end', () => {
          const texto = Buffer.concat(partes).toString('utf8');
          let json;
          try {
            json = texto ? JSON.parse(texto) : {};
          } catch {
            rejeitar(new Error(`${metodo} ${caminho}: reply is not JSON: ${texto.slice(0, 200)}`));
            return;
          }
          const valor = json.value;
          if (res.statusCode >= 400 || (valor && typeof valor === 'object' && valor.error)) {
            const erro = new Error(`${metodo} ${caminho}: ${valor?.error}: ${valor?.message}`);
            erro.codigo = valor?.error;
            rejeitar(erro);
          } else {
            resolver(valor);
          }
        });
      },
    );
    // No driver command may hang a run: a minute is far beyond any of ours.
    req.setTimeout(60000, () => req.destroy(new Error(`${metodo} ${caminho}: no reply in 60 s`)));
    req.on('error', rejeitar);
    if (dados) req.write(dados);
    req.end();
  });
}

/** The driver's status, or null while it does not answer yet. */
export async function estadoDoDriver(porta) {
  try {
    return await pedir(porta, 'GET', '/status');
  } catch {
    return null;
  }
}

/** An element of the page, as the driver names it. */
export class Elemento {
  constructor(sessao, id) {
    this.sessao = sessao;
    this.id = id;
  }
  toJSON() {
    return { [ELEMENTO]: this.id };
  }
  #caminho(resto) {
    return `/element/${this.id}${resto}`;
  }
  clicar() {
    return this.sessao.comando('POST', this.#caminho('/click'), {});
  }
  digitar(texto) {
    return this.sessao.comando('POST', this.#caminho('/value'), { text: texto });
  }
  limpar() {
    return this.sessao.comando('POST', this.#caminho('/clear'), {});
  }
  texto() {
    return this.sessao.comando('GET', this.#caminho('/text'));
  }
  atributo(nome) {
    return this.sessao.comando('GET', this.#caminho(`/attribute/${encodeURIComponent(nome)}`));
  }
  propriedade(nome) {
    return this.sessao.comando('GET', this.#caminho(`/property/${encodeURIComponent(nome)}`));
  }
  habilitado() {
    return this.sessao.comando('GET', this.#caminho('/enabled'));
  }
  retangulo() {
    return this.sessao.comando('GET', this.#caminho('/rect'));
  }
}

/** One WebDriver session. */
export class Sessao {
  constructor(porta, id, capacidades) {
    this.porta = porta;
    this.id = id;
    this.capacidades = capacidades;
  }

  static async abrir(porta, capacidades) {
    const v = await pedir(porta, 'POST', '/session', { capabilities: { alwaysMatch: capacidades } });
    return new Sessao(porta, v.sessionId, v.capabilities);
  }

  comando(metodo, resto, corpo) {
    return pedir(this.porta, metodo, `/session/${this.id}${resto}`, corpo);
  }

  fechar() {
    return pedir(this.porta, 'DELETE', `/session/${this.id}`);
  }

  #elemento(v) {
    return new Elemento(this, v[ELEMENTO]);
  }

  async buscar(seletor) {
    return this.#elemento(
      await this.comando('POST', '/element', { using: 'css selector', value: seletor }),
    );
  }

  async buscarTodos(seletor) {
    const lista = await this.comando('POST', '/elements', { using: 'css selector', value: seletor });
    return lista.map((v) => this.#elemento(v));
  }

  /** Runs a script in the page; its arguments and result travel as JSON (elements included). */
  async executar(script, ...args) {
    const v = await this.comando('POST', '/execute/sync', { script, args });
    return this.#revelar(v);
  }

  #revelar(v) {
    if (Array.isArray(v)) return v.map((x) => this.#revelar(x));
    if (v && typeof v === 'object') {
      if (ELEMENTO in v) return this.#elemento(v);
      return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, this.#revelar(x)]));
    }
    return v;
  }

  /** Key actions: a list of { down | up: key } steps, keys as WebDriver code points. */
  async teclas(passos) {
    const actions = passos.map((p) =>
      p.down !== undefined ? { type: 'keyDown', value: p.down } : { type: 'keyUp', value: p.up },
    );
    await this.comando('POST', '/actions', {
      actions: [{ type: 'key', id: 'teclado', actions }],
    });
    await this.comando('DELETE', '/actions');
  }

  url() {
    return this.comando('GET', '/url');
  }
  titulo() {
    return this.comando('GET', '/title');
  }
  retanguloDaJanela() {
    return this.comando('GET', '/window/rect');
  }
  mudarJanela(rect) {
    return this.comando('POST', '/window/rect', rect);
  }
  /** The viewport as a PNG. */
  async captura() {
    return Buffer.from(await this.comando('GET', '/screenshot'), 'base64');
  }
}

/** WebDriver names of the keys the journeys press. */
export const Tecla = Object.freeze({
  CONTROL: '\uE009',
  ENTER: '\uE007',
  RETURN: '\uE006',
  ESCAPE: '\uE00C',
});
