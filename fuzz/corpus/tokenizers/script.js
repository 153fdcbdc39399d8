// A line comment with "quotes" and /* an unopened block
/* A block comment
   over lines */ var x = 10, y = 0x1F, z = 1.5e-3, w = .5, big = 12n;
function Ratio(a, b) {
    if (a / b > 2) return /ab+c[/]\//gi.test("str\"ing");
    let s = 'single \' quote', t = `template ${x}
spanning lines`;
    const u = "continued \
string", v = "unterminated
    return this.count / 2 + undefined; // done
}
class Foo extends Bar { static async *gen() { yield await null; } }
If (true) Return typeof x === 'number' ? x++ : x-- ;
$jq = _under + café;
