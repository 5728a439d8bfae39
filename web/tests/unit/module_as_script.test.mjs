// A library's ES module made a classic script for the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import vm from 'node:vm';

import { moduleAsScript } from '../../module_as_script.mjs';

test('the script puts the module\'s exports on its global, its other names kept inside', () => {
  const module = "const e = 2;\nclass t { twice() { return e * 2; } }\nfunction n() { return this; }\nexport { t as Twice, n };\n//# sourceMappingURL=m.mjs.map\n";
  const script = moduleAsScript(module, 'Library');
  const context = vm.createContext({});
  vm.runInContext(script, context);
  assert.deepEqual(Object.keys(context.Library), ['Twice', 'n']);
  assert.equal(new context.Library.Twice().twice(), 4);
  const { n } = context.Library;
  assert.equal(n(), undefined, 'strict, as a module is');
  assert.equal(vm.runInContext('typeof e', context), 'undefined', 'no name of the module is global');
  assert.doesNotMatch(script, /sourceMappingURL/);
});

test('a module it could not keep as it was is refused', () => {
  for (const [module, refusal] of [
    ["import { a } from './a.mjs';\nexport { a };", /imports/],
    ["const a = import.meta.url;\nexport { a };", /imports/],
    ["const a = () => import('./a.mjs');\nexport { a };", /imports/],
    ['const a = 1;', /0 export lists/],
    ['const a = 1, b = 2;\nexport { a };\nexport { b };', /2 export lists/],
    ["const a = 1;\nexport { a as 'x y' };", /not a plain export/],
  ]) {
    assert.throws(() => moduleAsScript(module, 'Library'), refusal, module);
  }
  assert.throws(() => moduleAsScript('const a = 1;\nexport { a };', 'not-a-name'), /not a name/);
});
