// Stops `make` with a clear message when Node.js is older than the oldest major version the page,
// its tests and the end-to-end scripts support: the one ui/package.json names under "engines".
// CommonJS on purpose, so that even a very old Node.js can run it and say so.
'use strict';
const path = require('path');
const { engines } = require(path.join(__dirname, '..', 'ui', 'package.json'));
const minimo = Number(/\d+/.exec(engines.node)[0]);
const atual = Number(process.versions.node.split('.')[0]);
if (atual < minimo) {
  console.error(`Node.js ${minimo} or newer is needed; this machine has ${process.version}.`);
  process.exit(1);
}
