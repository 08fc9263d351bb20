// Node.js guesses the module kind of a .js file only from version 22 on; Debian 12 ships 18, which
// reads an unmarked .js file as CommonJS and refuses its `import`. Every folder of scripts that the
// README's commands run with Node must say "module" itself, and promise the same oldest Node.js.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';

const raiz = resolve('..');
const pastas = ['ui', 'tests/e2e', 'casca/js'];
const lerPacote = (pasta) => JSON.parse(readFileSync(join(raiz, pasta, 'package.json'), 'utf8'));

describe('module kind of the Node.js scripts', () => {
  it.each(pastas)('%s declares ES modules', (pasta) => {
    expect(existsSync(join(raiz, pasta, 'package.json'))).toBe(true);
    expect(lerPacote(pasta).type).toBe('module');
  });

  it('the page and the journeys ask for the same oldest Node.js', () => {
    expect(lerPacote('tests/e2e').engines.node).toBe(lerPacote('ui').engines.node);
  });

  it('no locked package asks for a newer Node.js than the page supports', () => {
    const minimo = Number(/\d+/.exec(lerPacote('ui').engines.node)[0]);
    const { packages } = JSON.parse(readFileSync(join(raiz, 'ui/package-lock.json'), 'utf8'));
    const maisNovos = Object.entries(packages)
      .filter(([, p]) => /^>=\s*\d+/.test(p.engines?.node ?? ''))
      .filter(([, p]) => Number(/\d+/.exec(p.engines.node)[0]) > minimo)
      .map(([nome, p]) => `${nome} ${p.engines.node}`);
    expect(maisNovos).toEqual([]);
  });

  it('scripts outside those folders name their kind by extension', () => {
    const soltos = ['tools', 'motor/tests/fluent', 'motor/bench'].flatMap((pasta) =>
      readdirSync(join(raiz, pasta))
        .filter((nome) => nome.endsWith('.js'))
        .map((nome) => `${pasta}/${nome}`),
    );
    expect(soltos).toEqual([]);
  });
});
