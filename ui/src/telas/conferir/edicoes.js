// The undo history of the text box once a paste is held beside it. The box's own undo knows
// nothing of a held paste, so from the first one on the form keeps the history itself: each
// state is the box's text, the held paste and the selection, so that Ctrl+Z brings back a held
// paste that was removed or replaced, with whatever was typed into it, and Ctrl+Shift+Z or Ctrl+Y
// does it again. Typing runs and erasing runs are undone a run at a time, as the box does.

// States kept; the oldest go first.
const ESTADOS_GUARDADOS = 200;

/** Which run an edit of the box's input type belongs to, or null for an edit of its own. */
export function tipoDaEdicao(inputType) {
  if (typeof inputType !== 'string') return null;
  if (inputType.startsWith('insert') && !/Paste|Drop|Replacement/.test(inputType)) {
    return 'digitar';
  }
  if (inputType.startsWith('delete') && inputType !== 'deleteByCut') return 'apagar';
  return null;
}

/** The letter of a shortcut: the key's, or, on a layout of other letters, the physical key's. */
export function letraDoAtalho(evento) {
  const { key, code } = evento;
  if (typeof key === 'string' && /^[a-z]$/i.test(key)) return key.toLowerCase();
  return typeof code === 'string' && /^Key[A-Z]$/.test(code) ? code.slice(3).toLowerCase() : '';
}

export class Edicoes {
  /** `inicial`: the box as it stood before the first held paste. */
  constructor(inicial) {
    this.estados = [inicial];
    this.atual = 0;
    this.tipo = null;
  }

  /**
   * Records the box after an edit. An edit of the run `tipo` made with the caret where the last
   * one of that run left it (`caretAntes`, null when the edit replaced a selection) joins it.
   */
  registrar(estado, tipo = null, caretAntes = null) {
    const topo = this.estados[this.atual];
    this.estados.length = this.atual + 1;
    const junta =
      tipo !== null &&
      tipo === this.tipo &&
      this.atual > 0 &&
      topo.inicio === topo.fim &&
      topo.inicio === caretAntes;
    if (junta) {
      this.estados[this.atual] = estado;
    } else {
      this.estados.push(estado);
      if (this.estados.length > ESTADOS_GUARDADOS) this.estados.shift();
      this.atual = this.estados.length - 1;
    }
    this.tipo = tipo;
  }

  /** The state before the current one, or null at the oldest. */
  desfazer() {
    if (this.atual === 0) return null;
    this.atual -= 1;
    this.tipo = null;
    return this.estados[this.atual];
  }

  /** The state undone last, or null when there is none. */
  refazer() {
    if (this.atual + 1 >= this.estados.length) return null;
    this.atual += 1;
    this.tipo = null;
    return this.estados[this.atual];
  }
}
