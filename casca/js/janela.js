// Window commands of the shell, for the window with the given label (the program has only "main").
import { invoke } from './core.js';

function comando(nome) {
  return (label = 'main') => invoke(`plugin:window|${nome}`, { label });
}

export const minimize = comando('minimize');
export const toggleMaximize = comando('toggle_maximize');
export const close = comando('close');
export const startDragging = comando('start_dragging');
