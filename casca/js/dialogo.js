// Native open and save dialogs of the shell. Each resolves with the chosen path, or null when
// the user cancels.
import { invoke } from './core.js';

/** options: {title, filters: [{name, extensions}], multiple, directory} */
export function open(options = {}) {
  return invoke('plugin:dialog|open', { options });
}

/** options: {title, defaultPath, filters: [{name, extensions}]} */
export function save(options = {}) {
  return invoke('plugin:dialog|save', { options });
}
