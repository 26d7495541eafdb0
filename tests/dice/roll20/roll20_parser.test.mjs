// Rolls each cast's, Paradox roll's and sheet roll's Roll20 form, as the C++ formatter writes it, with a
// parser of Roll20's dice syntax fed fixed faces, and checks the parser's
// count of successes against a count worked out by hand from the same dice.
// VELLUMARK_ROLL20_FORMS names print_roll20_forms; VELLUMARK_ROLL20_PARSER
// the folder where package-lock.json was installed with npm ci.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';

const ParserName = '@3d-dice/dice-roller-parser';
const FormsProgram = process.env.VELLUMARK_ROLL20_FORMS;
const ParserFolder = process.env.VELLUMARK_ROLL20_PARSER;
assert.ok(FormsProgram, 'VELLUMARK_ROLL20_FORMS names no program');
assert.ok(ParserFolder, 'VELLUMARK_ROLL20_PARSER names no folder');

const requireInstalled = createRequire(join(ParserFolder, 'package.json'));
const { DiceRoller } = requireInstalled(ParserName);

// A stale install would roll with another version than the one pinned here.
test('the parser installed is the one pinned', () => {
  const Lock = JSON.parse(readFileSync(new URL('package-lock.json', import.meta.url), 'utf8'));
  const Installed = requireInstalled(`${ParserName}/package.json`);
  assert.equal(Installed.version, Lock.packages[`node_modules/${ParserName}`].version);
});

// The parser turns each draw r of its random source into the face
// round(10 * r) + 1 (it rounds, not floors), so (f - 1) / 10 deals face f.
// It draws every die of the pool first, in order, then walks the pool and
// draws each explosion right after the die that exploded, following that
// die's chain to its end before going on to the next die. A draw past the
// faces dealt throws, so that an explosion the cast should not have fails.
function dealer(Faces) {
  let Next = 0;
  const draw = () => {
    if (Next >= Faces.length) {
      throw new Error(`the parser drew a die past the ${Faces.length} faces dealt`);
    }
    return (Faces[Next++] - 1) / 10;
  };
  return { draw, drawn: () => Next };
}

// Each die showing 8 or more is a success (10 for a chance die); n-again
// rolls again each die showing n or more, without limit.
const Cases = [
  // 10, 9, 8 succeed; the 10 explodes into a 10 and that into a 3; the 9 stays.
  { form: 'pool-ten', faces: [10, 9, 8, 7, 1, 5, 10, 3], successes: 4 },
  // The 9 explodes into a 4; the 10 into a 9, which explodes into an 8.
  { form: 'pool-nine', faces: [9, 10, 8, 7, 2, 1, 4, 9, 8], successes: 5 },
  // The 8 explodes into an 8 and that into a 2; the 10 into a 5; the 9 into a 7.
  { form: 'pool-eight', faces: [8, 3, 10, 6, 9, 1, 8, 2, 5, 7], successes: 4 },
  // Nothing explodes.
  { form: 'pool-none', faces: [10, 9, 8, 7, 6, 1], successes: 3 },
  // A pool below one die rolls one ordinary die.
  { form: 'raised-ten', faces: [10, 8], successes: 2 },
  { form: 'raised-ten', faces: [9], successes: 1 },
  { form: 'raised-nine', faces: [9, 10, 1], successes: 2 },
  { form: 'raised-eight', faces: [8, 8, 3], successes: 2 },
  { form: 'raised-none', faces: [10], successes: 1 },
  // A chance die: a 10 counts and explodes, a 9 neither counts nor
  // explodes, whatever again rule was asked for.
  { form: 'chance-ten', faces: [10, 10, 4], successes: 2 },
  { form: 'chance-ten', faces: [9], successes: 0 },
  { form: 'chance-nine', faces: [9], successes: 0 },
  { form: 'chance-nine', faces: [10, 6], successes: 1 },
  { form: 'chance-eight', faces: [8], successes: 0 },
  { form: 'chance-none', faces: [10], successes: 1 },
  { form: 'chance-none', faces: [9], successes: 0 },
  // The player's text adds no dice: three under 10-again, then three under
  // 9-again where the 9s explode into an 8 and a 2.
  { form: 'text-brackets', faces: [10, 2, 9, 7], successes: 2 },
  { form: 'text-inline-roll', faces: [9, 9, 1, 8, 2], successes: 3 },
  // A name that would be a command or a call: 10-again, where the 10
  // explodes into a 7; 9-again, where the 9 explodes into a 9 and that into
  // a 1, and the 10 into an 8; 8-again, where the 8s explode into a 9 (and
  // that into a 2) and a 6.
  { form: 'text-chat-command', faces: [10, 2, 9, 7], successes: 2 },
  { form: 'text-script-command', faces: [9, 3, 10, 9, 1, 8], successes: 4 },
  { form: 'text-calls', faces: [8, 8, 5, 9, 2, 6], successes: 3 },
  // Paradox rolls 10-again: the first 10 explodes into a 10 and that into a
  // 9, which stays; a chance die counts and explodes only on 10.
  { form: 'paradox-pool', faces: [10, 8, 3, 10, 9], successes: 4 },
  { form: 'paradox-pool', faces: [9, 7, 1], successes: 1 },
  { form: 'paradox-chance', faces: [10, 10, 4], successes: 2 },
  { form: 'paradox-chance', faces: [9], successes: 0 },
  { form: 'paradox-below', faces: [8], successes: 0 },
  { form: 'paradox-below', faces: [10, 2], successes: 1 },
  { form: 'paradox-text', faces: [9, 10, 8], successes: 3 },
  { form: 'paradox-command', faces: [10, 1], successes: 1 },
  // Four dice for the wounded cast; the 10 explodes into a 2.
  { form: 'cast-wounded', faces: [10, 8, 7, 1, 2], successes: 2 },
  // Three dice for the wounded cast that pays the toll; the 10 explodes into a 9.
  { form: 'cast-burdened', faces: [10, 8, 2, 9], successes: 3 },
  // Six dice from the sheet: the 10 explodes into a 9, which stays.
  { form: 'sheet-pool', faces: [10, 8, 7, 6, 5, 1, 9], successes: 3 },
  // 8-again: the 8 explodes into a 9 and that into a 3.
  { form: 'sheet-name', faces: [8, 1, 2, 3, 4, 5, 9, 3], successes: 2 },
  { form: 'sheet-chance', faces: [10, 10, 4], successes: 2 },
  { form: 'sheet-chance', faces: [9], successes: 0 },
  // The improvised spell's four dice: the 10 explodes into a 4; its chance
  // die counts and explodes on 10 alone.
  { form: 'spell-factors', faces: [9, 8, 10, 1, 4], successes: 3 },
  { form: 'spell-chance', faces: [10, 7], successes: 1 },
  { form: 'spell-chance', faces: [8], successes: 0 },
  // Initiative sums one die and its number, and neither explodes nor counts
  // successes: Dexterity 2 + Composure 2, the box's 6, and 6 - 9.
  { form: 'initiative-traits', faces: [10], successes: 0, value: 14 },
  { form: 'initiative-mod', faces: [7], successes: 0, value: 13 },
  { form: 'initiative-below', faces: [1], successes: 0, value: -2 },
];

function printedForms() {
  const Output = execFileSync(FormsProgram, { encoding: 'utf8' });
  const Forms = new Map();
  for (const Line of Output.split('\n').filter((Line) => Line !== '')) {
    const Tab = Line.indexOf('\t');
    assert.ok(Tab > 0, `no name before a tab: ${Line}`);
    const Name = Line.slice(0, Tab);
    assert.ok(!Forms.has(Name), `${Name} printed twice`);
    Forms.set(Name, Line.slice(Tab + 1));
  }
  return Forms;
}

// Roll20 rolls every [[ ... ]] of a chat line; the cast must hold one.
function inlineRoll(Line) {
  const count = (Text) => Line.split(Text).length - 1;
  assert.equal(count('[['), 1, `not one inline roll opened: ${Line}`);
  assert.equal(count(']]'), 1, `not one inline roll closed: ${Line}`);
  const Start = Line.indexOf('[[') + 2;
  const End = Line.indexOf(']]');
  assert.ok(End >= Start, `the inline roll closes before it opens: ${Line}`);
  return Line.slice(Start, End);
}

const Forms = printedForms();

test('every form printed has a case and every case a form', () => {
  const WithCases = new Set(Cases.map((Case) => Case.form));
  assert.deepEqual([...Forms.keys()].filter((Name) => !WithCases.has(Name)), []);
  assert.deepEqual([...WithCases].filter((Name) => !Forms.has(Name)), []);
});

// Roll20 takes a line that starts with "/" for a chat command and one that
// starts with "!" for a script's, and fills in @{ }, %{ }, ?{ } and &{ }
// and runs a #macro anywhere in a line.
test('no form is a command or calls anything', () => {
  for (const [Name, Line] of Forms) {
    assert.doesNotMatch(Line, /^ *[/!]/, `${Name} is a command: ${Line}`);
    assert.doesNotMatch(Line, /[@%?&]\{|#/, `${Name} calls something: ${Line}`);
  }
});

for (const Case of Cases) {
  test(`${Case.form} rolling ${Case.faces.join(',')}`, () => {
    const Line = Forms.get(Case.form);
    assert.ok(Line !== undefined, `${Case.form} was not printed`);
    const Expression = inlineRoll(Line);
    const Dealer = dealer(Case.faces);
    const Roll = new DiceRoller(Dealer.draw).roll(Expression);
    assert.equal(Dealer.drawn(), Case.faces.length, `${Expression} left faces undrawn`);
    assert.equal(Roll.successes, Case.successes, `successes of ${Expression}`);
    assert.equal(Roll.failures, 0, `failures of ${Expression}`);
    if ('value' in Case) assert.equal(Roll.value, Case.value, `sum of ${Expression}`);
  });
}
