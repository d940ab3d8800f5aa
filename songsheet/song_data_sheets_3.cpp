/*
 * Holds note sheets as JSON text, one read-only constant for each sheet, and runs no code of its
 * own. The compiler joins the neighbouring raw literals of a constant into one text with nothing
 * in between, so the source line breaks are not part of the JSON. Each view points at a literal
 * that lives as long as the program, so it can be copied freely and owns nothing. Semicolons cut
 * an entry's score strings into groups, and the strings of one entry have equal group counts.
 * Nothing here checks the text, so a slip in it still compiles.
 */
#include "songsheet/song_data_sheets.h"

namespace keyfall::songsheet::sheets {

// Group lengths balance when L counts 1, K 2, J 4 and I 8, with joined letters added up. The
// opening group #c1[KL],#d1[L],c1[KL],g[L] gives 3+1+3+1 = 8. Three L notes inside 3<...> count 2
// together, so the second group is 2+2+2+2. Two notes joined by ~ share one length, so (#g~g)[L]
// counts 1. The entries have 6, 8 and 10 groups, the same in both score strings, so a group added
// to one string needs a partner in the other.
const std::string_view loveParadise =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"scores":["#c1[KL],#d1[L],c1[KL],g[L];3<g[L],#g[L],#a[L]>,)"
    R"(#d[K],#d[K],f[K];#d[K],#d[K],#d[K],#d[K];#d[K],#d[K],#d[J];(#c.f)[K],3<#g[L],#a[L],c1[L]>,#g[J];g[L],g[L],)"
    R"(#a[K],#c1[K],c1[K]","#A-1[K],(f.#c1)[K],(f.#c1)[K],(f.#c1)[K];#d[K],(g.#a)[K],(g.#a)[K],(g.#a)[K];#G-1[K],)"
    R"((c1.#d1)[K],(c1.#d1)[K],(c1.#d1)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K],(c1.#d1)[K];#A-1[K],(f.#c1)[K],(f.#c1)[K],)"
    R"((f.#c1)[K];#d[K],(g.#a)[K],(g.#a)[K],(g.#a)[K]"],"instruments":["piano","piano"],"alternatives":["",""]},)"
    R"({"id":2,"baseBeats":0.25,"scores":["c1[L],#c1[L],c1[L],c1[L],#d1[K],#c1[K];(#a.#c1)[K],#d1[K],c1[K],c1[L],)"
    R"(#g[L];#g[K],g[K],f[K],#d[K];#d[K],#d[K],#d[J];f[K],#d[K],#d[K],#d[L],f[L];f[K],g[K],#g[K],#a[L],#g[L];)"
    R"((#g~g)[L],g[L],f[K],g[K],#g[K];(g.#a)[KL],c1[L],#a[J]","F-1[I];#c[I];#G-1[I];#d[I];F-1[I];#c[I];#G-1[I];)"
    R"(#d[I]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":3,"baseBeats":0.25,"scores":["(f.#g)[K],)"
    R"(g[K],f[K],#d[L],#d[L];f[K],#d[K],f[K],#d[K];f[L],#g[L],(#a~#g)[L],f[L],#g[K],#a[K];#a[KL],#a[L],#a[J];U,#a[L],)"
    R"(#g[L],g[L],#g[K],#a[K];#g[L],#a[L],c1[L],#a[L],#g[K],g[K];#g[L],c1[L],#d1[L],#c1[L],#c1[K],#d1[K];#d1[I];)"
    R"((c1.#d1)[K],#c1[L],c1[L],#c1[J];#d1[K],f1[L],#c1[L],#d1[J]","(#G-1.#d)[K],ST;(F-1.c)[K],ST;(#C-1.#G-1)[K],ST;)"
    R"((#D-1.#A-1)[K],ST;(#G-1.#d)[K],ST;(F-1.c)[K],ST;(#C-1.#G-1)[K],ST;(#D-1.#A-1)[K],ST;(#G-1.#d)[K],ST;)"
    R"((#G-1.#d)[K],ST"],"instruments":["piano","piano"],"alternatives":["",""]}],"audition":{"start":[0,1],"end":[1,)"
    R"(2]}})";

// In the second score string of entry 1, each group is one chord followed by ST. With S as 4 and T
// as 2, (F-1.c)[K],ST gives 2+4+2 = 8, the same as the four K notes that open the first string.
// Dropping the ST would leave that group 6 short. Entry 2 fills its groups with eight L notes
// instead. The entries have 8 and 6 groups. They carry no instruments or alternatives keys, so a
// reader of the JSON has to accept entries without them.
const std::string_view littleLove =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.25,"scores":["(#g1.c2)[K],#g1[K],#g1[K],g1[K];f1[L],f1[L],)"
    R"(g1[K],#a1[L],#a1[L],c2[K];#a1[KL],d2[L],#d2[KL],d2[L];#d2[KL],g2[L],g2[J];#g2[L],g2[L],#g2[K],g2[K],#g2[K];)"
    R"(f2[K],#d2[K],#d2[J];#d2[KL],d2[L],c2[K],3<#g1[L],#a1[L],c2[L]>;g1[KL],#a1[L],#a1[J]","(F-1.c)[K],ST;)"
    R"((#A-1.f)[K],ST;(#d.#a)[K],ST;(#d.#a)[K],ST;(F-1.c)[K],ST;(#A-1.f)[K],ST;(#d.#a)[K],ST;(#d.#a)[K],ST"]},)"
    R"({"id":2,"baseBeats":0.25,"scores":["#d1[K],g1[L],#g1[L],c2[J];c2[L],d2[L],#a1[K],c2[K],#a1[K];#a1[K],#g1[K],)"
    R"(#g1[J];#a1[KL],#g1[L],#a1[J];c2[KL],#g1[L],#d1[KL],f1[L];#d1[K],f1[K],g1[K],#d1[L],f1[L]","c[L],g[L],#d1[L],)"
    R"(g[L],c[L],g[L],#d1[L],g[L];#G-1[L],#d[L],c1[L],#d[L],#G-1[L],#d[L],c1[L],#d[L];#d[L],#a[L],g1[L],#a[L],#d[L],)"
    R"(#a[L],g1[L],#a[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];c[L],g[L],#d1[L],g[L],c[L],g[L],#d1[L],g[L];)"
    R"(#d[L],#a[L],g1[L],#a[L],#d[L],#a[L],g1[L],#a[L]"]}]})";

// A const at namespace scope is private to its source file unless an extern declaration is seen
// first, so any such declaration has to come before this point. The sheet has one entry with 12
// groups in each string. Its pieces break after a comma or semicolon, and that mark must stay at
// the end of the piece: without it, the g[K] that ends the first piece and the g[K] that starts
// the second would run together as g[K]g[K].
const std::string_view baby =
    R"({"baseBpm":130,"musics":[{"id":1,"baseBeats":0.25,"scores":["d1[KL],e1[L],e1[KL],d1[L];d1[KL],c1[L],b[K],g[K];)"
    R"(g[K],#f[L],g[L],a[J];g[J],g[J];g[L],g[L],(b~a)[L],a[L],b[K],c1[K];d1[KL],c1[L],a[K],b[K];b[K],g[K],g[J];g[J],)"
    R"(g[J];g[L],#f[L],g[K],a[L],g[L],#f[K];(d.#f)[K],g[K],a[J];g[K],a[K],b[J];b[K],a[K],g[J]","(G-1.d)[K],ST;)"
    R"((d.a)[K],ST;(E-1.B-1)[K],ST;(c.g)[K],ST;(G-1.d)[K],ST;(d.a)[K],ST;(E-1.B-1)[K],ST;(c.g)[K],ST;(G-1.d)[K],ST;)"
    R"((d.a)[K],ST;(E-1.B-1)[K],ST;(G-1.d)[K],ST"]}]})";

// A raw literal ends at the first closing parenthesis that is followed by a double quote. Chords
// use parentheses too, but a length in brackets follows each one, as in (#c.#g.e1)[I], so that
// pair does not occur inside the text. A chord left without its length at the end of a score
// string would cut the literal short. The entries have 6, 6 and 10 groups of 8. Entry 1 fills a
// group with one [I] chord, and entry 2 does it with the same chord eight times at [L].
const std::string_view nguoitinhmuadong =
    R"({"baseBpm":60,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g[L],#f[L],#g[K],#a[K],b[K];#c1[L],#a[L],b[L],)"
    R"(#c1[L],b[K],#c1[K];(b.#d1)[K],#c1[K],b[K],#a[L],#g[L];#g[I];#g[KL],#f[L],#d[KL],e[L];e[L],#f[L],e[L],#f[L],)"
    R"(#d[K],e[K]","(#G-1.#d.b)[I];(#c.#g.e1)[I];(#d.#a.g1)[I];(#G-1.#d.b)[I];(#G-1.#d.b)[I];(#c.#g.e1)[I]"]},)"
    R"({"id":2,"baseBeats":0.15,"scores":["#g[KL],#f[L],#g[KL],#a[L];#g[K],b[K],#c1[K],e1[L],#c1[L];b[K],#c1[K],)"
    R"(#c1[K],b[L],#f[L];(#d.#f)[K],e[K],#f[J];(e.#g)[K],#a[K],#g[K],#f[L],e[L];e[K],e[K],#f[K],e[L],#f[L]",)"
    R"("(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#F-1.#c)[L],)"
    R"((#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L];(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(E-1.B-1)[L],)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L]"]},{"id":3,)"
    R"("baseBeats":0.15,"scores":["b[L],#g[L],#f[K],#a[K],#g[K];#g[KL],#a[L],#g[K],#f[K];g[K],e[K],#d[K],e[K];#d[I];)"
    R"((B-1.#d)[KL],#d[L],e[KL],#g[L];#g[KL],#a[L],b[K],#c1[K];#d1[K],g1[K],#a1[J];#g1[J],#g1[J];#g1[K],#f1[K],)"
    R"(#g1[K],#g1[K];#g1[K],b1[K],#a1[J]","#G-1[L],#d[L],#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L];#C-1[L],#G-1[L],#c[L],)"
    R"(e[L],#c[L],#G-1[L],#C-1[L],#G-1[L];#D-1[L],#A-1[L],#d[L],g[L],#d[L],#A-1[L],#D-1[L],#A-1[L];#G-1[L],#d[L],)"
    R"(#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L];#G-1[L],#d[L],#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L];#C-1[L],#G-1[L],#c[L],)"
    R"(e[L],#c[L],#G-1[L],#C-1[L],#G-1[L];#D-1[L],#A-1[L],#d[L],g[L],#d[L],#A-1[L],#D-1[L],#A-1[L];#G-1[L],#d[L],)"
    R"(#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L];#G-1[L],#d[L],#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L];#G-1[L],#d[L],#g[L],)"
    R"(b[L],#g[L],#d[L],#G-1[L],#d[L]"]}]})";

// Groups add up to 6 in this sheet, not 8. The first, #f1[K],#g1[K],#a1[L],(b1~#a1)[L], is
// 2+2+1+1, and its partner in the second string is six L notes. Entry 2 uses one chord with [JK]
// for the same total, 4+2. A group of three L notes fits in as well: b1[K],#g1[L],#a1[L],3<...> is
// 2+1+1+2. A group copied from a sheet that counts 8 has to be shortened by 2 first. The entries
// have 6, 6 and 8 groups.
const std::string_view hello =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#f1[K],#g1[K],#a1[L],(b1~#a1)[L];(#a1.#c2)[K],)"
    R"(f2[K],#f2[L],#g2[L];#f2[L],f2[L],#c2[K],b1[K];#a1[K],#a1[J];#a1[K],#f1[K],#d1[L],#c1[L];#c1[J],#d1[K]","#d[L],)"
    R"(#d1[L],#d[L],#d1[L],#d[L],#d1[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#c[L],#c1[L],#c[L],#c1[L],)"
    R"(#c[L],#c1[L]"]},{"id":2,"baseBeats":0.25,"scores":["#d1[K],#f1[L],#g1[L],#a1[K];#g1[L],#a1[L],#g1[K],#d1[K];)"
    R"(#d1[K],f1[K],#d1[K];d1[K],d1[J];#d1[K],f1[K],#d1[L],#c1[L];#c1[K],f1[K],#d1[K]","(#d.#a.#f1)[JK];)"
    R"((#c.#g.f1)[JK];(B-1.#f.#d1)[JK];(#A-1.f.d1)[JK];(#d.#a.#f1)[JK];(#c.#g.f1)[JK]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["(b.#d1)[KL],#g1[L],#a1[K];b1[K],#g1[L],#a1[L],3<#c2[L],#d2[L],f2[L]>;d2[KL],d2[L],#d2[K];#d2[J],)"
    R"(#d2[K];#d2[K],#c2[K],#a1[L],#d2[L];#d2[K],b1[K],#g1[K];(#f1.#a1)[KL],b1[L],#g1[K];#a1[JK]","#d[L],#d1[L],)"
    R"(#d[L],#d1[L],#d[L],#d1[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];)"
    R"(#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#G-1[L],#g[L],#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L]"]}]})";

// The second string of entry 1 plays a four-note figure twice in each group: A-1,e,#c1,e and
// again, eight L notes for a total of 8. Groups 1 to 4 start on A-1, d, e and A-1, and groups 5 to
// 8 repeat them, so an edit to one group should be mirrored in its twin to keep the repeat. In the
// first string, e[L],e[L],#f[K],#g[L],#g[L],3<...> is 1+1+2+1+1+2 = 8. The entries have 8, 8 and 6
// groups.
const std::string_view myLove =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.2,"scores":["a[K],#c1[K],b[K],d1[L],e1[L];(b.d1)[K],#c1[K],)"
    R"(#g[K],#f[L],e[L];e[K],e[K],e[K],e[L],e[L];e[J],e[J];e[L],e[L],#f[K],#g[L],#g[L],3<#g[L],a[L],b[L]>;a[L],b[L],)"
    R"(#c1[K],d1[L],e1[L],b[K];b[KL],#c1[L],b[K],#c1[K];(a.#c1)[J],#c1[J]","A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],)"
    R"(#c1[L],e[L];d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],a[L];e[L],b[L],#g1[L],b[L],e[L],b[L],#g1[L],b[L];A-1[L],)"
    R"(e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L];A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L];d[L],a[L],#f1[L],)"
    R"(a[L],d[L],a[L],#f1[L],a[L];e[L],b[L],#g1[L],b[L],e[L],b[L],#g1[L],b[L];A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],)"
    R"(#c1[L],e[L]"]},{"id":2,"baseBeats":0.2,"scores":["a[KL],b[L],a[K],#c1[K];b[L],a[L],#f[L],e[L],e[K],e[K];)"
    R"((#f~e)[L],#f[L],e[L],e[L],e[K],e[K];#f[I];e[L],e[L],#f[L],e[L],#f[K],#g[K];#g[K],a[K],b[J];#c1[L],#c1[L],a[K],)"
    R"(b[L],b[L],#c1[K];d1[J],d1[J]","(A-1.e)[K],ST;(E-1.B-1)[K],ST;(#F-1.#c)[K],ST;(d.a)[K],ST;(A-1.e)[K],ST;)"
    R"((E-1.B-1)[K],ST;(#F-1.#c)[K],ST;(d.a)[K],ST"]},{"id":3,"baseBeats":0.2,"scores":["d1[K],e1[L],e1[L],d1[J];)"
    R"(e1[KL],e1[L],b[K],d1[K];e1[K],d1[K],e1[J];e1[KL],#f1[L],e1[J];d1[K],e1[K],#f1[K],d1[L],#c1[L];#c1[KL],b[L],)"
    R"(#c1[K],b[K]","(B-1.#f)[K],ST;(E-1.B-1)[K],ST;(A-1.e)[K],ST;(A-1.e)[K],ST;(B-1.#f)[K],ST;(A-1.e)[K],ST"]}]})";

const std::string_view nothingGonnaChangeMyLove =
    R"({"baseBpm":200,"musics":[{"id":1,"baseBeats":0.2,"bpm":210,"scores":["d1[L],a[L],g[K],a[K],b[K];c1[KL],d1[L],)"
    R"(d1[KL],d1[L];d1[K],#f1[K],e1[K],c1[L],c1[L];(b.d1)[K],c1[K],d1[J];d1[L],b[L],a[K],g[L],e[L],g[K];g[L],)"
    R"((a~g)[L],c1[L],d1[L],e1[K],g1[K];g1[K],#f1[K],e1[J];#f1[K],g1[K],a1[J];g1[L],b1[L],a1[L],c2[L],c2[K],a1[K];)"
    R"(g1[KL],#f1[L],g1[KL],a1[L]","G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];c[L],g[L],c1[L],e1[L],c1[L],g[L],)"
    R"(c[L],g[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];d[L],a[L],d1[L],#f1[L],d1[L],a[L],d[L],a[L];G-1[L],d[L],)"
    R"(g[L],b[L],g[L],d[L],G-1[L],d[L];c[L],g[L],c1[L],e1[L],c1[L],g[L],c[L],g[L];G-1[L],d[L],g[L],b[L],g[L],d[L],)"
    R"(G-1[L],d[L];d[L],a[L],d1[L],#f1[L],d1[L],a[L],d[L],a[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];c[L],g[L],)"
    R"(c1[L],e1[L],c1[L],g[L],c[L],g[L]"]},{"id":2,"baseBeats":0.2,"scores":["d1[L],c1[L],d1[L],e1[L],g1[K],a1[K];)"
    R"(g1[K],a1[K],c2[K],g1[L],#f1[L];#f1[K],g1[L],e1[L],#f1[J];3<g1[L],a1[L],b1[L]>,a1[K],b1[J];b1[L],a1[L],b1[K],)"
    R"(a1[K],g1[K];g1[KL],a1[L],c2[KL],c2[L]","G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],)"
    R"(c[L],c1[L],c[L],c1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],)"
    R"(g[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["d1[K],e1[K],d1[K],e1[K];#f1[L],d1[L],e1[L],d1[L],e1[K],#f1[K];g1[KL],a1[L],g1[KL],)"
    R"(e1[L];e1[I];d1[L],g1[L],#f1[K],e1[L],g1[L],#f1[K];#f1[K],g1[L],e1[L],d1[J];e1[K],d1[K],#f1[K],g1[L],#f1[L];)"
    R"(g1[KL],a1[L],g1[J]","G-1[I];d[I];e[I];c[I];G-1[I];d[I];e[I];G-1[I]"]}]})";

// A length letter can stand without a note. In entry 3 the group S,#d2[K] is 4+2 = 6, so the bare
// S holds the place of four L notes; without it the group would come to 2 against the 6 of its
// partner (#C-1.#G-1.f)[JK]. The entries have 10, 8 and 8 groups. Each entry lists two instruments
// and two alternatives for its two score strings, so a third string would need a third item in
// both lists to keep the counts equal.
const std::string_view minutes25 =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["3<#c2[L],#d2[L],f2[L]>,#d2[L],#d2[L],#c2[K];)"
    R"(#d2[L],f2[L],#g2[K],#g2[K];#g2[KL],f2[L],g2[K];#g2[K],#g2[J];#g2[K],f2[K],#g2[L],#a2[L];#a2[KL],#a2[L],g2[K];)"
    R"((#c2.f2)[KL],f2[L],g2[K];#g2[K],#g2[J];(f2.#g2)[KL],g2[L],f2[K];(c2.#d2)[J],#c2[K]","#c[L],#g[L],#c1[L],f1[L],)"
    R"(#c1[L],#g[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L];f[L],c1[L],f1[L],#g1[L],f1[L],c1[L];f[L],c1[L],f1[L],)"
    R"(#g1[L],f1[L],c1[L];#c[L],#g[L],#c1[L],f1[L],#c1[L],#g[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L];f[L],c1[L],)"
    R"(f1[L],#g1[L],f1[L],c1[L];f[L],c1[L],f1[L],#g1[L],f1[L],c1[L];#c[L],#g[L],#c1[L],f1[L],#c1[L],#g[L];#d[L],)"
    R"(#a[L],#d1[L],g1[L],#d1[L],#a[L]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["#g1[L],f1[L],#d1[K],#c1[K];(#a.#c1)[J],#d1[K];e1[L],f1[L],e1[K],c1[K];c1[K],c1[J];)"
    R"(c1[K],#c1[K],#d1[L],#c1[L];#c1[L],f1[L],#c1[K],c1[K];c1[J],#c1[K];c1[K],c1[J]","F-1[JK];#A-1[JK];c[JK];)"
    R"(F-1[JK];F-1[JK];#A-1[JK];c[JK];F-1[JK]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["#c2[L],#d2[L],#d2[K],#c2[K];(c2.#d2)[K],f2[L],g2[L],#c2[K];c2[J],#d2[K];f2[K],)"
    R"(f2[J];S,#d2[K];#d2[KL],g2[L],f2[K];f2[K],#c2[L],#d2[L],f2[K];f2[JK]","(#C-1.#G-1.f)[JK];(#D-1.#A-1.g)[JK];)"
    R"((F-1.c.#g)[JK];(F-1.c.#g)[JK];(#C-1.#G-1.f)[JK];(#D-1.#A-1.g)[JK];(F-1.c.#g)[JK];(F-1.c.#g)[JK]"],)"
    R"("instruments":["piano","piano"],"alternatives":["",""]}]})";

// Groups here add up to only 4: f1[L],#d1[L],#g1[L],#a1[L] is 1+1+1+1, and g1[K],3<...> is 2+2.
// There are 20 of them, and the second string answers each with a single [J] note, running F-1,
// #A-1, #D-1, #D-1 five times. The one entry has its own bpm of 80, so changing baseBpm from 90
// leaves that 80 in the text as it is.
const std::string_view weAreTheWorld =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"bpm":80,"scores":["f1[L],#d1[L],#g1[L],#a1[L];#a1[KL],)"
    R"(#g1[L];g1[K],3<f1[L],g1[L],#g1[L]>;g1[J];#g1[KL],g1[L];f1[L],#d1[L],f1[L],#g1[L];g1[K],g1[K];3<g1[L],#g1[L],)"
    R"(#a1[L]>,g1[K];f1[K],#g1[L],f1[L];f1[L],#d1[L],#d1[L],#d1[L];#d1[L],d1[L],d1[L],c1[L];3<#a[L],c1[L],d1[L]>,)"
    R"(#a[K];c1[K],f1[L],#d1[L];f1[K],d1[K];#d1[K],g1[K];g1[J];f1[K],d1[K];d1[K],#d1[K];3<#d1[L],f1[L],g1[L]>,d1[L],)"
    R"(#a[L];(g.#a)[K],#d1[K]","F-1[J];#A-1[J];#D-1[J];#D-1[J];F-1[J];#A-1[J];#D-1[J];#D-1[J];F-1[J];#A-1[J];#D-1[J];)"
    R"(#D-1[J];F-1[J];#A-1[J];#D-1[J];#D-1[J];F-1[J];#A-1[J];#D-1[J];#D-1[J]"]}]})";

// One long entry has 20 groups of 8 in each string. The second string swings between two notes,
// such as c and c1 four times over for eight L notes. Its groups start on c, E-1, F-1, G-1 in four
// passes, which makes 16, but the last pass is c, E-1, F-1, c, so it can't be rebuilt as five
// equal passes. Group 5 of the first string opens without a note: TU,b1[L],c2[K],b1[K] is 3+1+2+2
// = 8.
const std::string_view healTheWorld =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["3<c1[L],d1[L],e1[L]>,e1[L],c1[L],f1[J];e1[K],)"
    R"(f1[L],b1[L],g1[J];a1[L],c2[L],d2[L],b1[L],a1[K],f1[K];(e1.g1)[J],g1[J];TU,b1[L],c2[K],b1[K];b1[KL],b1[L],)"
    R"(c2[KL],a1[L];a1[L],b1[L],a1[K],b1[L],d2[L],c2[K];b1[KL],e2[L],d2[J];e2[L],d2[L],c2[K],d2[K],d2[K];3<e2[L],)"
    R"(f2[L],g2[L]>,f2[K],d2[K],d2[K];c2[KL],b1[L],d2[K],f2[K];d2[KL],c2[L],d2[J];e2[L],d2[L],e2[L],d2[L],e2[K],)"
    R"(d2[K];(e2~d2)[L],e2[L],3<d2[L],e2[L],f2[L]>,c2[K],c2[K];c2[L],d2[L],c2[K],d2[L],d2[L],3<c2[L],d2[L],e2[L]>;)"
    R"(b1[KL],c2[L],b1[J];(a1.c2)[K],b1[L],c2[L],a1[J];g1[K],f1[K],e1[J];(d1.f1)[K],a1[K],g1[K],(g1~f1)[L],f1[L];)"
    R"((c1.e1)[KL],f1[L],c1[J]","c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],)"
    R"(E-1[L],e[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];)"
    R"(c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];F-1[L],f[L],)"
    R"(F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],)"
    R"(c[L],c1[L],c[L],c1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],)"
    R"(F-1[L],f[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];)"
    R"(E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];G-1[L],g[L],)"
    R"(G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];E-1[L],e[L],E-1[L],e[L],)"
    R"(E-1[L],e[L],E-1[L],e[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],)"
    R"(c1[L]"]}]})";

// Entry 3 has three score strings where entries 1 and 2 have two, so the number of strings has to
// be read from the list, not assumed. All of them hold 10 groups of 6; the two lower strings of
// entry 3 give one [JK] note to each group. Entry 2 sets its own bpm of 260 against the baseBpm of
// 240. The audition pairs, [0,0] and [1,4], are plain numbers, so moving entries or groups about
// does not update them.
const std::string_view betrayal =
    R"({"baseBpm":240,"musics":[{"id":1,"baseBeats":0.2,"scores":["g1[L],f1[L],3<g1[L],a1[L],#a1[L]>,#a1[K];c2[K],)"
    R"(#a1[K],c2[K];d2[L],#d2[L],d2[K],#a1[K];#a1[JK];#a1[J],a1[K];a1[J],f1[K];f1[K],d1[K],#d1[L],d1[L];d1[JK];)"
    R"(#d1[J],f1[K];f1[K],g1[K],d1[L],#d1[L]","#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L];F-1[L],c[L],f[L],a[L],f[L],c[L];)"
    R"(d[L],a[L],d1[L],f1[L],d1[L],a[L];G-1[L],d[L],g[L],#a[L],g[L],d[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L];)"
    R"(F-1[L],c[L],f[L],a[L],f[L],c[L];d[L],a[L],d1[L],f1[L],d1[L],a[L];G-1[L],d[L],g[L],#a[L],g[L],d[L];#d[L],#a[L],)"
    R"(#d1[L],g1[L],#d1[L],#a[L];F-1[L],c[L],f[L],a[L],f[L],c[L]"]},{"id":2,"baseBeats":0.2,"bpm":260,)"
    R"("scores":["#d1[J],#d1[K];f1[K],g1[K],f1[L],#d1[L];f1[L],#d1[L],3<d1[L],#d1[L],f1[L]>,c1[K];#a[JK];c1[J],a[K];)"
    R"(a[K],#a[K],c1[L],#a[L];#a[J],c1[K];#a[K],#a[J];c1[KL],#a[L],g[K];a[KL],#a[L],d1[K]","c[JK];f[JK];#A-1[JK];)"
    R"(#A-1[JK];c[JK];f[JK];#A-1[JK];#A-1[JK];c[JK];f[JK]"]},{"id":3,"baseBeats":0.25,"scores":["f1[KL],f1[L],g1[K];)"
    R"(f1[J],a1[K];g1[J],3<c2[L],d2[L],#d2[L]>;c2[JK];#a1[KL],a1[L],a1[K];a1[KL],g1[L],a1[K];#a1[K],a1[K],3<#a1[L],)"
    R"(c2[L],d2[L]>;a1[JK];#a1[L],d2[L],#d2[K],#a1[K];#a1[KL],c2[L],d2[K]","#a[JK];d1[JK];#d1[JK];f[JK];#a[JK];)"
    R"(d1[JK];#d1[JK];f[JK];#a[JK];#a[JK]","#A-1[JK];D-1[JK];#D-1[JK];F-1[JK];#A-1[JK];D-1[JK];#D-1[JK];F-1[JK];)"
    R"(#A-1[JK];#A-1[JK]"]}],"audition":{"start":[0,0],"end":[1,4]}})";

// Four entries make up this sheet, more than any other here, with 8, 8, 6 and 10 groups of 8 and a
// baseBeats of 0.15 throughout. A pair joined by ~ takes one length:
// #f2[L],(f2~#d2)[L],#c2[L],#a1[L],c2[K],#a1[K] is 1+1+1+1+2+2 = 8, although seven notes are
// named. The closing brackets end the score list, the entry, the entry list and the sheet in that
// order, so a fifth entry belongs between the second and third of them.
const std::string_view caravanOfLife =
    R"({"baseBpm":70,"musics":[{"id":1,"baseBeats":0.15,"scores":["f1[L],#d1[L],f1[K],#g1[L],#a1[L],#d2[K];f2[L],)"
    R"(#f2[L],#f2[L],f2[L],#f2[K],f2[K];#f2[L],(f2~#d2)[L],#c2[L],#a1[L],c2[K],#a1[K];c2[K],#a1[K],#g1[J];#g1[K],)"
    R"(#f1[K],f1[K],#d1[K];f1[KL],#c1[L],#d1[K],#c1[K];#c1[K],#d1[K],#c1[K],#a[L],#g[L];#g[KL],#a[L],#g[J]",)"
    R"("(#C-1.#G-1)[K],ST;(F-1.c)[K],ST;(#F-1.#c)[K],ST;(#G-1.#d)[K],ST;(#C-1.#G-1)[K],ST;(F-1.c)[K],ST;(#F-1.#c)[K],)"
    R"(ST;(#G-1.#d)[K],ST"]},{"id":2,"baseBeats":0.15,"scores":["#c1[L],c1[L],#a[K],(#g~#f)[L],#a[L],c1[K];c1[L],)"
    R"(#c1[L],#d1[L],f1[L],3<#f1[L],#g1[L],#a1[L]>,#g1[K];3<#f1[L],#g1[L],#a1[L]>,#g1[K],#a1[J];#g1[KL],#f1[L],)"
    R"(#g1[J];#g1[KL],#c2[L],#d2[KL],f2[L];f2[K],#f2[L],#f2[L],#d2[J];#c2[L],#a1[L],#f1[K],f1[L],#c1[L],f1[K];#d1[J],)"
    R"(#d1[J]","(#c.#g)[K],ST;(F-1.c)[K],ST;(#F-1.#c)[K],ST;(#G-1.#d)[K],ST;(#c.#g)[K],ST;(F-1.c)[K],ST;(#F-1.#c)[K],)"
    R"(ST;(#G-1.#d)[K],ST"]},{"id":3,"baseBeats":0.15,"scores":["#c1[K],#d1[L],#c1[L],c1[J];#a[KL],#c1[L],c1[KL],)"
    R"(#c1[L];#c1[K],#d1[K],#c1[K],#d1[K];#d1[J],#d1[J];TU,#a1[L],c2[K],#f1[K];f1[KL],#d1[L],#c1[KL],c1[L]","#c[L],)"
    R"(#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#A-1[L],f[L],#c1[L],f[L],#A-1[L],f[L],#c1[L],f[L];#F-1[L],#c[L],)"
    R"(#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];#G-1[L],#d[L],c1[L],#d[L],#G-1[L],#d[L],c1[L],#d[L];#c[L],#g[L],f1[L],)"
    R"(#g[L],#c[L],#g[L],f1[L],#g[L];#A-1[L],f[L],#c1[L],f[L],#A-1[L],f[L],#c1[L],f[L]"]},{"id":4,"baseBeats":0.15,)"
    R"("scores":["#c1[L],c1[L],#d1[L],f1[L],#d1[K],f1[K];#f1[L],f1[L],#f1[K],f1[L],#f1[L],#g1[K];#g1[L],#f1[L],f1[L],)"
    R"(#c1[L],#d1[K],#c1[K];#c1[J],#c1[J];#c1[K],c1[K],#a[J];#a[K],#g[L],#a[L],c1[J];(#g.c1)[K],#a[K],c1[K],#g[K];)"
    R"(#g[J],#g[J];#g[KL],#a[L],c1[KL],#a[L];#g[KL],(#g~#f)[L],#g[K],#c1[K]","#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],)"
    R"(f1[L],#g[L];#F-1[L],#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];#G-1[L],#d[L],c1[L],#d[L],#G-1[L],#d[L],c1[L],)"
    R"(#d[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#F-1[L],)"
    R"(#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];#G-1[L],#d[L],c1[L],#d[L],#G-1[L],#d[L],c1[L],#d[L];#c[L],#g[L],)"
    R"(f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#c[L],#g[L],f1[L],#g[L],)"
    R"(#c[L],#g[L],f1[L],#g[L]"]}]})";

// Both the dot and the ~ put several notes under one length. In entry 1,
// (#c2.e2)[KL],(#f2~e2)[L],e2[J] is 3+1+4 = 8, not a sum over five notes. Each of the three
// entries has 8 groups and a baseBeats of 0.3. The second string of entry 3 starts its groups on
// d, #F-1, G-1, A-1 and then d, #F-1, G-1, d; the last group differs, so its two halves are not
// copies of each other.
const std::string_view iWantItThatWay =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.3,"scores":["#f1[K],e1[K],#f1[K],g1[L],#f1[L];#f1[L],a1[L],)"
    R"(b1[K],a1[L],(#c2~b1)[L],d2[K];d2[L],e2[L],g2[K],e2[L],#f2[L],d2[K];(#c2.e2)[KL],(#f2~e2)[L],e2[J];#f2[K],)"
    R"(d2[K],#c2[K],b1[L],#c2[L];#c2[L],d2[L],#c2[K],b1[L],(a1~g1)[L],g1[K];g1[KL],b1[L],a1[K],b1[K];#c2[I]","D-1[I];)"
    R"(#F-1[I];G-1[I];A-1[I];D-1[I];#F-1[I];G-1[I];A-1[I]"]},{"id":2,"baseBeats":0.3,"scores":["d1[K],e1[K],d1[J];)"
    R"(d1[KL],#c1[L],a[K],a[K];b[K],#c1[K],d1[K],#f1[K];e1[KL],(g1~#f1)[L],a1[J];(#f1.a1)[K],g1[K],a1[K],#f1[K];)"
    R"(#f1[KL],#f1[L],g1[K],3<e1[L],#f1[L],g1[L]>;d1[L],#c1[L],b[K],#c1[K],d1[K];e1[KL],a1[L],a1[J]","d[L],a[L],)"
    R"(#f1[L],a[L],d[L],a[L],#f1[L],a[L];B-1[L],#f[L],d1[L],#f[L],B-1[L],#f[L],d1[L],#f[L];G-1[L],d[L],b[L],d[L],)"
    R"(G-1[L],d[L],b[L],d[L];A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L];d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],)"
    R"(a[L];B-1[L],#f[L],d1[L],#f[L],B-1[L],#f[L],d1[L],#f[L];G-1[L],d[L],b[L],d[L],G-1[L],d[L],b[L],d[L];A-1[L],)"
    R"(e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L]"]},{"id":3,"baseBeats":0.3,"scores":["3<d1[L],e1[L],#f1[L]>,d1[K],)"
    R"(e1[J];#f1[L],a1[L],#f1[K],g1[K],b1[K];b1[K],b1[K],a1[K],3<#f1[L],g1[L],a1[L]>;e1[K],d1[K],#c1[J];(b.d1)[K],)"
    R"(e1[K],d1[J];#c1[K],d1[K],#f1[J];(e1.g1)[K],#f1[K],b1[J];a1[I]","d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];)"
    R"(#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];)"
    R"(A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];#F-1[L],#f[L],)"
    R"(#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];d[L],d1[L],d[L],)"
    R"(d1[L],d[L],d1[L],d[L],d1[L]"]}]})";

// This sheet shares no text with the one above, in spite of the similar name: it has its own
// baseBpm of 120 and its own notes, so a change to one does not reach the other. Its single entry
// has 16 groups of 8. The second string runs d, E-1, #c, #F-1 three times and ends the fourth pass
// on A-1. Group 5 of the first string begins with a bare T, so T,b[K],#c1[J] comes to 2+2+4.
const std::string_view iWantItThatWayRock =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["#f1[KL],e1[L],#f1[KL],a1[L];b1[L],a1[L],#f1[L],)"
    R"(#g1[L],3<e1[L],#f1[L],#g1[L]>,#f1[K];#g1[K],#f1[K],d1[J];#c1[J],#c1[J];T,b[K],#c1[J];(#g.b)[KL],#c1[L],a[KL],)"
    R"(a[L];#g[K],#f[K],#g[J];a[KL],b[L],a[J];a[K],#g[K],a[K],b[L],d1[L];e1[K],d1[L],b[L],a[J];3<#g[L],a[L],b[L]>,)"
    R"(a[L],#g[L],#f[J];#f[J],#f[J];#f[L],e[L],e[K],#f[L],e[L],e[K];e[L],#g[L],#g[K],e[K],e[K];e[L],e[L],e[L],#f[L],)"
    R"(e[K],#f[K];e[J],a[J]","d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],a[L];E-1[L],B-1[L],#g[L],B-1[L],E-1[L],B-1[L],)"
    R"(#g[L],B-1[L];#c[L],#g[L],e1[L],#g[L],#c[L],#g[L],e1[L],#g[L];#F-1[L],#c[L],a[L],#c[L],#F-1[L],#c[L],a[L],)"
    R"(#c[L];d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],a[L];E-1[L],B-1[L],#g[L],B-1[L],E-1[L],B-1[L],#g[L],B-1[L];#c[L],)"
    R"(#g[L],e1[L],#g[L],#c[L],#g[L],e1[L],#g[L];#F-1[L],#c[L],a[L],#c[L],#F-1[L],#c[L],a[L],#c[L];d[L],a[L],#f1[L],)"
    R"(a[L],d[L],a[L],#f1[L],a[L];E-1[L],B-1[L],#g[L],B-1[L],E-1[L],B-1[L],#g[L],B-1[L];#c[L],#g[L],e1[L],#g[L],)"
    R"(#c[L],#g[L],e1[L],#g[L];#F-1[L],#c[L],a[L],#c[L],#F-1[L],#c[L],a[L],#c[L];d[L],a[L],#f1[L],a[L],d[L],a[L],)"
    R"(#f1[L],a[L];E-1[L],B-1[L],#g[L],B-1[L],E-1[L],B-1[L],#g[L],B-1[L];#c[L],#g[L],e1[L],#g[L],#c[L],#g[L],e1[L],)"
    R"(#g[L];A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L]"]}]})";

// G-1, g and g1 are three different note names, so the case, hyphen and digit must all survive an
// edit. Entry 1 builds a group in its second string from one low note and three equal chords:
// G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K] is four times 2, or 8. Entries 2 and 3 reach 8 with a [K]
// chord and ST, 2+6. The entries have 8, 6 and 8 groups.
const std::string_view aloha =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["b[KL],(g~#f)[L],a[K],e[K];#f[L],g[L],e[K],e[K],)"
    R"(d[K];e[KL],#f[L],a[KL],e[L];e[J],e[J];d[K],e[K],d[K],e[L],#f[L];#f[KL],a[L],b[K],a[K];(g.b)[K],c1[L],d1[L],)"
    R"(#f1[J];g1[KL],#f1[L],g1[J]","G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];d[K],(#f.a)[K],(#f.a)[K],(#f.a)[K];E-1[K],)"
    R"((g.b)[K],(g.b)[K],(g.b)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];d[K],)"
    R"((#f.a)[K],(#f.a)[K],(#f.a)[K];E-1[K],(g.b)[K],(g.b)[K],(g.b)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["e1[KL],d1[L],c1[KL],a[L];a[L],g[L],a[K],b[K],a[K];b[K],a[K],b[J];(g.b)[I];a[L],)"
    R"(g[L],#f[K],#f[L],g[L],a[K];a[L],b[L],a[L],c1[L],b[K],c1[K]","(A-1.e)[K],ST;(D-1.A-1)[K],ST;(G-1.d)[K],ST;)"
    R"((G-1.d)[K],ST;(A-1.e)[K],ST;(D-1.A-1)[K],ST"]},{"id":3,"baseBeats":0.25,"scores":["g[K],a[L],b[L],a[J];a[K],)"
    R"(a[L],b[L],c1[J];d1[L],e1[L],#f1[L],e1[L],d1[K],e1[K];e1[KL],#f1[L],g1[J];(e1.g1)[K],a1[L],g1[L],e1[J];d1[L],)"
    R"(e1[L],#f1[L],g1[L],a1[K],b1[K];(g1.b1)[KL],c2[L],c2[KL],c2[L];(g1.b1)[J],g1[J]","(c.g)[K],ST;(d.a)[K],ST;)"
    R"((B-1.#f)[K],ST;(e.b)[K],ST;(c.g)[K],ST;(d.a)[K],ST;(B-1.#f)[K],ST;(G-1.d)[K],ST"]}]})";

// The three entries fill the groups of their second strings in three ways, all coming to 8. Entry
// 1 uses a chord and ST, 2+6; entry 2 uses two alternating notes, eight times 1; entry 3 uses a
// note and three chords at [K], four times 2. That equal total lets one style replace another
// without touching the first string. The entries have 6, 10 and 10 groups. The first group,
// a[L],#g[L],3<...>,#g[L],#f[L],e[K], is 1+1+2+1+1+2.
const std::string_view theShow =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["a[L],#g[L],3<a[L],b[L],#c1[L]>,#g[L],#f[L],e[K];)"
    R"(#f[K],#f[K],e[K],#f[L],e[L];#f[KL],(e~d)[L],e[K],3<#f[L],#g[L],a[L]>;#g[I];a[KL],b[L],#c1[K],b[K];#c1[K],b[K],)"
    R"(a[K],#f[L],e[L]","(A-1.e)[K],ST;(#F-1.#c)[K],ST;(d.a)[K],ST;(E-1.B-1)[K],ST;(A-1.e)[K],ST;(#F-1.#c)[K],ST"]},)"
    R"({"id":2,"baseBeats":0.25,"scores":["d1[K],#c1[K],b[K],b[L],#c1[L];b[K],d1[L],e1[L],#f1[J];e1[K],#f1[L],e1[L],)"
    R"(#f1[J];#f1[KL],#g1[L],#f1[J];#f1[L],#g1[L],#f1[K],e1[L],#f1[L],e1[K];e1[L],#f1[L],d1[K],#c1[K],a[K];#g[K],)"
    R"(#f[K],e[K],#f[L],b[L];#c1[KL],d1[L],#c1[J];(b.d1)[KL],e1[L],#g1[K],e1[K];e1[L],#f1[L],#g1[K],#g1[K],#g1[K]",)"
    R"("d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];#c[L],#c1[L],)"
    R"(#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];d[L],d1[L],)"
    R"(d[L],d1[L],d[L],d1[L],d[L],d1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];#c[L],#c1[L],#c[L],#c1[L],)"
    R"(#c[L],#c1[L],#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];d[L],d1[L],d[L],d1[L],d[L],)"
    R"(d1[L],d[L],d1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["#f1[K],#g1[K],a1[K],#g1[L],a1[L];b1[KL],b1[L],#c2[K],d2[K];#c2[K],3<b1[L],#c2[L],d2[L]>,#c2[K],)"
    R"(d2[K];#c2[KL],d2[L],#c2[J];d2[KL],#c2[L],b1[K],#c2[K];b1[KL],a1[L],b1[KL],a1[L];a1[KL],a1[L],#c2[KL],a1[L];)"
    R"(a1[KL],#g1[L],a1[J];b1[L],a1[L],#g1[K],#f1[K],#g1[K];a1[K],#f1[K],d1[K],e1[L],#g1[L]","B-1[K],(#f.d1)[K],)"
    R"((#f.d1)[K],(#f.d1)[K];e[K],(#g.b)[K],(#g.b)[K],(#g.b)[K];A-1[K],(e.#c1)[K],(e.#c1)[K],(e.#c1)[K];A-1[K],)"
    R"((e.#c1)[K],(e.#c1)[K],(e.#c1)[K];B-1[K],(#f.d1)[K],(#f.d1)[K],(#f.d1)[K];e[K],(#g.b)[K],(#g.b)[K],(#g.b)[K];)"
    R"(A-1[K],(e.#c1)[K],(e.#c1)[K],(e.#c1)[K];A-1[K],(e.#c1)[K],(e.#c1)[K],(e.#c1)[K];B-1[K],(#f.d1)[K],(#f.d1)[K],)"
    R"((#f.d1)[K];A-1[K],(e.#c1)[K],(e.#c1)[K],(e.#c1)[K]"]}]})";

// With groups of 6, a single [I], worth 8, would not fit; [JK] is what fills a whole group, as the
// chords of entry 1 do. In entry 3 a bare U opens group 5, and U,#f1[L],d1[K],#c1[K] is 1+1+2+2 =
// 6. Taking the U out would leave 5 and pull the notes behind it one step forward within the
// group. The entries have 8, 8 and 10 groups in both strings.
const std::string_view theDayYouWentAway =
    R"({"baseBpm":70,"musics":[{"id":1,"baseBeats":0.25,"scores":["b[K],#c1[K],e1[K];e1[L],g1[L],e1[K],g1[K];#f1[K],)"
    R"(g1[K],#a1[K];b1[J],b1[K];b1[K],a1[K],g1[K];g1[J],a1[K];#a1[K],b1[L],#a1[L],#c2[K];d2[K],d2[J]",)"
    R"("(B-1.#f.d1)[JK];(e.b.g1)[JK];(#f.#c1.#a1)[JK];(B-1.#f.d1)[JK];(B-1.#f.d1)[JK];(e.b.g1)[JK];(#f.#c1.#a1)[JK];)"
    R"((B-1.#f.d1)[JK]"]},{"id":2,"baseBeats":0.25,"scores":["b[K],#c1[L],a[L],b[K];b[K],d1[K],b[K];a[J],g[K];)"
    R"((#f.a)[J],a[K];b[K],3<a[L],b[L],#c1[L]>,b[K];b[L],#c1[L],#c1[K],d1[K];d1[L],e1[L],d1[K],#c1[K];#c1[JK]",)"
    R"("B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];)"
    R"(A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];)"
    R"(d[L],d1[L],d[L],d1[L],d[L],d1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["(b.d1)[K],#c1[L],b[L],#c1[K];b[L],a[L],b[K],a[K];a[L],b[L],d1[K],#c1[K];d1[JK];U,#f1[L],d1[K],)"
    R"(#c1[K];b[K],g[L],a[L],g[K];3<a[L],b[L],#c1[L]>,b[L],g[L],a[K];(#f.a)[K],a[J];b[J],a[K];b[KL],g[L],a[K]",)"
    R"("B-1[JK];E-1[JK];A-1[JK];D-1[JK];B-1[JK];E-1[JK];A-1[JK];D-1[JK];B-1[JK];B-1[JK]"]}]})";

// In entry 2 the second string climbs and comes back within each group: e,b,e1,#g1,e1,b is six L
// notes for a total of 6. The top note is not doubled, since that would make 7. Entries 1 and 3
// use one [JK] note for a group instead. A group with a 3<...> still fits:
// #g1[L],a1[L],3<...>,e1[K] is 1+1+2+2. The entries have 6, 8 and 10 groups.
const std::string_view iamYours =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["(#g1.b1)[K],#c2[K],#d2[L],#d2[L];#c2[L],b1[L],)"
    R"(a1[K],b1[K];(#g1.b1)[K],#g1[L],#f1[L],#f1[K];#g1[JK];#g1[L],a1[L],3<#f1[L],#g1[L],a1[L]>,e1[K];e1[K],#d1[L],)"
    R"(e1[L],#d1[K]","E-1[JK];A-1[JK];B-1[JK];E-1[JK];E-1[JK];A-1[JK]"]},{"id":2,"baseBeats":0.25,"scores":["#g1[K],)"
    R"((a1~#g1)[L],b1[L],#c2[K];#c2[K],b1[L],#c2[L],#d2[K];#d2[K],#c2[K],#g1[L],#g1[L];(e1.#g1)[J],#g1[K];#g1[K],)"
    R"(b1[K],#g1[L],a1[L];(#f1.a1)[K],#c2[K],b1[L],a1[L];b1[K],#c2[L],#d2[L],#d2[K];e2[K],e2[J]","e[L],b[L],e1[L],)"
    R"(#g1[L],e1[L],b[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];e[L],b[L],e1[L],)"
    R"(#g1[L],e1[L],b[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L];B-1[L],#f[L],b[L],)"
    R"(#d1[L],b[L],#f[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L]"]},{"id":3,"baseBeats":0.25,"scores":["#g1[K],3<e1[L],)"
    R"(#f1[L],#g1[L]>,#f1[K];#f1[K],e1[K],#d1[L],#c1[L];#c1[K],#d1[K],#c1[K];#c1[K],#c1[J];(#g.b)[KL],#d1[L],#d1[K];)"
    R"(#d1[K],#c1[K],#d1[L],#c1[L];#c1[K],b[K],#c1[L],b[L];(a.#c1)[K],#c1[J];b[K],b[K],#c1[L],b[L];b[L],b[L],b[K],)"
    R"(#c1[K]","E-1[JK];B-1[JK];#C-1[JK];A-1[JK];E-1[JK];B-1[JK];#C-1[JK];A-1[JK];E-1[JK];E-1[JK]"]}]})";

// Pieces of this text can break inside a list: the two instrument names of entries 1 and 3 sit in
// different literals. A piece is therefore not valid JSON by itself, and lines can't be moved or
// removed one at a time. The entries have 6, 6 and 10 groups of 8. In entry 2 the group
// T,g[L],g[L],a[J] starts with a length that has no note and comes to 2+1+1+4.
const std::string_view onlyLove =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[L],b1[L],g1[L],f1[L],g1[K],a1[K];b1[K],d2[L],)"
    R"(f2[L],e2[J];f2[KL],f2[L],e2[K],d2[K];d2[I];c2[L],b1[L],a1[K],f1[L],a1[L],g1[K];g1[K],a1[L],g1[L],f1[J]",)"
    R"("(c.g.e1)[I];(E-1.B-1.g)[I];(F-1.c.a)[I];(G-1.d.b)[I];(c.g.e1)[I];(E-1.B-1.g)[I]"],"instruments":["piano",)"
    R"("piano"],"alternatives":["",""]},{"id":2,"baseBeats":0.25,"scores":["g1[K],3<a1[L],b1[L],c2[L]>,g1[J];g1[L],)"
    R"(e1[L],c1[K],b[L],c1[L],a[K];a[L],b[L],a[K],b[L],a[L],g[K];(e.g)[K],g[K],g[J];T,g[L],g[L],a[J];g[KL],b[L],a[K],)"
    R"(g[K]","c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];F-1[L],)"
    R"(f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],)"
    R"(c1[L],c[L],c1[L],c[L],c1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":3,"baseBeats":0.25,"scores":["d1[K],e1[K],d1[K],c1[K];b[L],c1[L],d1[L],c1[L],)"
    R"(d1[K],b[K];c1[K],b[K],a[K],g[L],g[L];g[J],g[J];a[K],g[K],b[K],c1[K];b[K],a[L],b[L],c1[J];c1[K],d1[K],f1[J];)"
    R"(e1[J],e1[J];d1[K],c1[K],b[K],c1[L],b[L];c1[L],a[L],b[K],d1[K],c1[K]","d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],)"
    R"(d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];c[L],c1[L],)"
    R"(c[L],c1[L],c[L],c1[L],c[L],c1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],)"
    R"(g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];d[L],)"
    R"(d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L]"],"instruments":["piano",)"
    R"("piano"],"alternatives":["",""]}]})";

// Repeats are written out in full. Entry 1 names (E-1.B-1)[L] eight times to fill one group, so
// losing a single copy leaves 7 against the 8 of the first string, which is easy to miss by eye.
// Entry 3 covers the same span with one [I] chord for each group. In entry 2, group 5 starts with
// TU, and TU,a1[L],b1[K],#c2[K] is 3+1+2+2 = 8. The entries have 8, 6 and 8 groups.
const std::string_view withinYouRemain =
    R"({"baseBpm":130,"musics":[{"id":1,"baseBeats":0.25,"scores":["b1[KL],#c2[L],#d2[K],#c2[K];(b1.#d2)[KL],#c2[L],)"
    R"(b1[K],a1[K];#g1[K],#f1[K],e1[K],#f1[L],#c1[L];(a.#c1)[KL],b[L],#c1[J];b[L],b[L],#c1[K],b[L],#c1[L],#c1[K];)"
    R"(#d1[L],e1[L],#f1[L],e1[L],#f1[K],a1[K];#g1[K],a1[L],#g1[L],#f1[J];(#c1.e1)[J],e1[J]","(E-1.B-1)[L],)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L]"]},{"id":2,"baseBeats":0.25,"scores":["e1[L],#f1[L],e1[K],#d1[K],#c1[K];#c1[KL],b[L],b[KL],#d1[L];)"
    R"(e1[L],#d1[L],#c1[K],b[L],b[L],e1[K];(#d1.#f1)[J],#f1[J];TU,a1[L],b1[K],#c2[K];(a1.#c2)[KL],b1[L],a1[K],)"
    R"(#f1[K]","#c[L],#g[L],#c1[L],e1[L],#c1[L],#g[L],#c[L],#g[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L],A-1[L],e[L];)"
    R"(E-1[L],B-1[L],e[L],#g[L],e[L],B-1[L],E-1[L],B-1[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L],B-1[L],#f[L];#c[L],)"
    R"(#g[L],#c1[L],e1[L],#c1[L],#g[L],#c[L],#g[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L],A-1[L],e[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["e1[L],(#d1~#c1)[L],#f1[K],e1[L],a1[L],#f1[K];e1[L],#d1[L],#d1[K],e1[L],#c1[L],)"
    R"(#d1[K];3<#d1[L],e1[L],#f1[L]>,#c1[L],b[L],b[J];(#g.b)[KL],#c1[L],b[J];b[K],b[L],b[L],b[J];#c1[K],#d1[K],)"
    R"(#f1[J];#f1[L],e1[L],#g1[L],#f1[L],e1[K],#d1[K];e1[KL],e1[L],e1[J]","(E-1.B-1.#g)[I];(A-1.e.#c1)[I];)"
    R"((B-1.#f.#d1)[I];(E-1.B-1.#g)[I];(E-1.B-1.#g)[I];(A-1.e.#c1)[I];(B-1.#f.#d1)[I];(E-1.B-1.#g)[I]"]}]})";

// The whole sheet is one entry of 16 groups of 8. A group may hold more than one 3<...>:
// 3<...>,#f1[K],f1[K],3<...> is 2+2+2+2. The second string sets a single note against three
// chords, all at [K], and its groups start on #d, B-1, #F-1, #c for three passes. The fourth pass
// ends on #F-1 a second time in place of #c, so the closing group must not be overwritten when the
// pattern is copied.
const std::string_view soledad =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["#f1[L],#g1[L],#a1[K],#a1[L],(#g1~#f1)[L],#f1[K];)"
    R"(#f1[K],#g1[K],#f1[K],#g1[K];#a1[K],#c2[K],#a1[K],#g1[K];(f1.#g1)[K],#c2[K],#c2[J];#d2[KL],#f2[L],#g2[K],)"
    R"(#f2[K];#f2[KL],f2[L],#f2[K],f2[K];#f2[L],f2[L],#d2[K],f2[L],#f2[L],f2[K];f2[KL],#d2[L],f2[J];#d2[K],#c2[K],)"
    R"(#a1[J];b1[K],#g1[K],#a1[J];3<#a1[L],b1[L],#c2[L]>,#f1[K],f1[K],3<#f1[L],#g1[L],#a1[L]>;f1[I];#d1[L],#d1[L],)"
    R"(f1[K],#f1[L],#g1[L],#f1[K];(#f1~f1)[L],#g1[L],#f1[L],#g1[L],f1[K],#d1[K];#c1[K],#c1[K],f1[K],#d1[K];#c1[K],)"
    R"(#d1[K],#f1[J]","#d[K],(#f.#a)[K],(#f.#a)[K],(#f.#a)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K],(#f.#d1)[K];#F-1[K],)"
    R"((#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];#c[K],(f.#g)[K],(f.#g)[K],(f.#g)[K];#d[K],(#f.#a)[K],(#f.#a)[K],)"
    R"((#f.#a)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K],(#f.#d1)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];#c[K],)"
    R"((f.#g)[K],(f.#g)[K],(f.#g)[K];#d[K],(#f.#a)[K],(#f.#a)[K],(#f.#a)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K],)"
    R"((#f.#d1)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];#c[K],(f.#g)[K],(f.#g)[K],(f.#g)[K];#d[K],(#f.#a)[K],)"
    R"((#f.#a)[K],(#f.#a)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K],(#f.#d1)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];)"
    R"(#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K]"],"instruments":["piano","piano"],"alternatives":["",""]}]})";

// Groups come to 4 here, half the size of those in many other sheets. In entry 1, c[K],g[K] is 2+2
// and stands against c2[L],d2[L],b1[L],g1[L]. In entries 2 and 3 one [J] note fills a group of the
// second string. Octave digits go up to 3: g2[L],#f2[L],3<a2[L],b2[L],c3[L]> is 1+1+2 = 4, so a
// reader of note names has to accept c3. The entries have 8, 10 and 6 groups.
const std::string_view endlessLove =
    R"({"baseBpm":200,"musics":[{"id":1,"baseBeats":0.3,"scores":["c2[L],d2[L],b1[L],g1[L];(d1.#f1)[K],e1[L],g1[L];)"
    R"(g1[L],a1[L],#f1[K];(e1.g1)[J];g1[K],e1[K];#f1[KL],g1[L];(e1.g1)[KL],e1[L];e1[K],e1[K]","c[K],g[K];d[K],a[K];)"
    R"(E-1[K],B-1[K];E-1[K],B-1[K];c[K],g[K];d[K],a[K];E-1[K],B-1[K];E-1[K],B-1[K]"]},{"id":2,"baseBeats":0.3,)"
    R"("scores":["e1[KL],g1[L];a1[K],a1[K];a1[L],g1[L],a1[L],g1[L];g1[K],g1[K];g1[L],a1[L],e1[L],g1[L];a1[L],g1[L],)"
    R"(b1[L],c2[L];d2[KL],#f2[L];g2[J];g2[L],#f2[L],3<a2[L],b2[L],c3[L]>;a2[K],a2[K]","E-1[J];A-1[J];D-1[J];G-1[J];)"
    R"(E-1[J];A-1[J];D-1[J];G-1[J];E-1[J];A-1[J]"]},{"id":3,"baseBeats":0.3,"scores":["e1[K],d1[K];(c1.e1)[K],d1[K];)"
    R"(d1[K],c1[L],d1[L];d1[K],d1[K];e1[K],e1[K];e1[K],d1[L],b[L]","e[J];A-1[J];d[J];G-1[J];e[J];e[J]"]}]})";

// Matching strings need equal totals, not equal numbers of notes. Group 8 of entry 1 is the single
// note a2[I], while its partner is A-1 and a in turn, eight L notes. In entry 3,
// a1[L],#g1[L],#g1[L],e1[L],#d1[K],3<...> is 1+1+1+1+2+2 = 8 against one chord at [I]. The entries
// have 10, 10 and 6 groups, and each lists two instruments and two alternatives, one for each
// score string.
const std::string_view sayYouWill =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g1[K],#f1[K],e1[J];(b.#d1)[KL],b[L],#c1[KL],)"
    R"(b[L];(a.#c1)[K],#d1[K],#c1[K],#d1[L],#g1[L];(#f1.a1)[J],a1[J];#g1[KL],a1[L],#c2[KL],#d2[L];#d2[K],e2[K],)"
    R"(#g2[J];#g2[L],#f2[L],e2[K],#f2[K],#g2[K];a2[I];#g2[K],a2[L],a2[L],a2[J];#f2[K],#g2[K],a2[K],a2[K]","E-1[L],)"
    R"(e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#C-1[L],#c[L],)"
    R"(#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];E-1[L],e[L],E-1[L],)"
    R"(e[L],E-1[L],e[L],E-1[L],e[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#C-1[L],#c[L],#C-1[L],#c[L],)"
    R"(#C-1[L],#c[L],#C-1[L],#c[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];E-1[L],e[L],E-1[L],e[L],E-1[L],)"
    R"(e[L],E-1[L],e[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L],B-1[L],b[L]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":2,"baseBeats":0.25,"scores":["b1[L],#g1[L],#f1[K],#g1[L],a1[L],b1[K];a1[KL],)"
    R"(#g1[L],#f1[KL],#d1[L];#d1[L],e1[L],a1[L],#g1[L],a1[K],#g1[K];#g1[I];#g1[K],#f1[K],e1[J];3<e1[L],#f1[L],)"
    R"(#g1[L]>,#d1[K],e1[J];#f1[K],e1[K],#f1[K],e1[L],(#d1~#c1)[L];e1[I];e1[K],#c1[K],e1[K],#d1[L],#c1[L];#c1[K],)"
    R"(#d1[K],e1[J]","(E-1.B-1.#g)[I];(A-1.e.#c1)[I];(B-1.#f.#d1)[I];(E-1.B-1.#g)[I];(E-1.B-1.#g)[I];(A-1.e.#c1)[I];)"
    R"((B-1.#f.#d1)[I];(E-1.B-1.#g)[I];(E-1.B-1.#g)[I];(A-1.e.#c1)[I]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":3,"baseBeats":0.25,"scores":["a1[L],#g1[L],#g1[L],e1[L],#d1[K],3<b[L],#c1[L],)"
    R"(#d1[L]>;b[L],#c1[L],#d1[K],b[K],#d1[K];#d1[L],(e1~#d1)[L],#f1[K],#f1[K],#d1[K];#c1[J],#c1[J];#c1[K],b[K],b[J];)"
    R"(b[L],b[L],b[K],b[K],b[K]","(A-1.e.#c1)[I];(B-1.#f.#d1)[I];(#G-1.#d.b)[I];(#c.#g.e1)[I];(A-1.e.#c1)[I];)"
    R"((e.b.#g1)[I]"],"instruments":["piano","piano"],"alternatives":["",""]}]})";

// One entry of 16 groups, each coming to 6. The second string starts its groups on F-1, #C-1,
// #G-1, #D-1 three times, and then on F-1, #C-1, #G-1, #G-1, so the last group breaks the pattern.
// Every group there is two notes in turn, three times over, six L notes. In the first string
// (f1.#g1)[J],3<...> is 4+2 and g1[K],g1[J] is 2+4, which shows that the order of long and short
// lengths inside a group is free.
const std::string_view benthuonghai =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g[K],#a[L],c1[L],#c1[K];(#a.#c1)[K],c1[L],)"
    R"(#c1[L],f1[K];#d1[L],f1[L],3<#d1[L],f1[L],g1[L]>,f1[K];g1[K],g1[J];(#c1.f1)[K],g1[K],f1[L],#c1[L];#c1[K],)"
    R"(#d1[K],#c1[L],c1[L];c1[K],#d1[K],g1[L],f1[L];g1[J],g1[K];f1[K],(g1~f1)[L],f1[L],g1[K];#g1[K],g1[K],#g1[L],)"
    R"(g1[L];(f1.#g1)[J],3<#a1[L],c2[L],#c2[L]>;(g1.#a1)[K],#a1[J];(#g1.c2)[KL],c2[L],#c2[K];#c2[K],c2[L],#a1[L],)"
    R"(#a1[K];#g1[K],#a1[K],3<c2[L],#c2[L],#d2[L]>;c2[J],#g1[K]","F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];#C-1[L],#c[L],)"
    R"(#C-1[L],#c[L],#C-1[L],#c[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#D-1[L],#d[L],#D-1[L],#d[L],#D-1[L],)"
    R"(#d[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];#G-1[L],#g[L],#G-1[L],)"
    R"(#g[L],#G-1[L],#g[L];#D-1[L],#d[L],#D-1[L],#d[L],#D-1[L],#d[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];#C-1[L],)"
    R"(#c[L],#C-1[L],#c[L],#C-1[L],#c[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#D-1[L],#d[L],#D-1[L],#d[L],)"
    R"(#D-1[L],#d[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L]"]}]})";

// Both 3<...> and a [JK] length matter for the total of 6 in entry 1: (#d1.#f1)[J],3<...> is 4+2
// and its partner B-1[JK] is 4+2 as well. Entries 2 and 3 use six L notes in the second string. In
// entry 3 those groups start on B-1, #c, #A-1, #d and then on B-1, #c, #A-1, #F-1, so the second
// half is not a copy of the first. The entries have 6, 6 and 8 groups.
const std::string_view shapeOfMyHeart =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["(#d1.#f1)[KL],f1[L],#d1[K];#d1[J],#c1[K];#c1[KL],)"
    R"(#c1[L],#d1[K];#c1[J],#c1[K];#c1[K],f1[K],#f1[K];(#d1.#f1)[J],3<#a1[L],b1[L],#c2[L]>","#F-1[JK];B-1[JK];#c[JK];)"
    R"(#F-1[JK];#F-1[JK];B-1[JK]"]},{"id":2,"baseBeats":0.25,"scores":["(#f1.#a1)[KL],#f1[L],#a1[K];#a1[L],b1[L],)"
    R"(#d2[K],#c2[K];b1[K],#c2[K],b1[K];(#a1.#c2)[JK];#c2[J],b1[K];#a1[K],#f1[K],f1[K]","#F-1[L],#c[L],#f[L],#a[L],)"
    R"(#f[L],#c[L];#A-1[L],f[L],#a[L],#c1[L],#a[L],f[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];#c[L],#g[L],#c1[L],f1[L],)"
    R"(#c1[L],#g[L];#F-1[L],#c[L],#f[L],#a[L],#f[L],#c[L];#A-1[L],f[L],#a[L],#c1[L],#a[L],f[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["#f1[K],f1[K],#g1[K];#g1[K],#a1[K],b1[K];#a1[K],#g1[L],#f1[L],#g1[K];#f1[K],#f1[J];)"
    R"(#f1[L],f1[L],#f1[K],b1[K];#c2[K],#d2[L],f2[L],#f2[K];f2[K],#f2[K],f2[L],#f2[L];(#d2.#f2)[J],#f2[K]","B-1[L],)"
    R"(b[L],B-1[L],b[L],B-1[L],b[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];)"
    R"(#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],)"
    R"(#c1[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L]"]}]})";

// Where sheets with groups of 8 put three chords after a low note, entry 2 puts two:
// #D-1[K],(#f.#a)[K],(#f.#a)[K] is 2+2+2 = 6. A third chord would make 8 and no longer match the
// first string. baseBeats is 0.2 for entries 1 and 2 but 0.25 for entry 3, so it has to be read
// again for each entry. The entries have 8, 10 and 10 groups.
const std::string_view asLongAsYouLoveMe =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.2,"scores":["#a1[L],#g1[L],#a1[K],#g1[K];#g1[L],b1[L],#d2[K],)"
    R"(#c2[K];(b1.#d2)[KL],#g2[L],3<#g2[L],#a2[L],b2[L]>;f2[J],f2[K];(#d2.#f2)[J],#g2[K];#g2[K],#g2[L],(#f2~f2)[L],)"
    R"(f2[K];#d2[K],#c2[K],3<f2[L],#f2[L],#g2[L]>;f2[K],f2[J]","#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#c[L],#c1[L],)"
    R"(#c[L],#c1[L],#c[L],#c1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],)"
    R"(#d1[L],#d[L],#d1[L],#d[L],#d1[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L]"]},{"id":2,"baseBeats":0.2,"scores":["#d1[KL],b[L],b[K];#c1[K],)"
    R"(#d1[L],f1[L],#d1[K];#d1[K],f1[L],#f1[L],f1[K];f1[J],f1[K];#f1[J],f1[K];f1[L],#d1[L],#c1[K],#d1[K];(b.#d1)[J],)"
    R"(#c1[K];3<#c1[L],#d1[L],f1[L]>,d1[J];#d1[K],3<f1[L],#f1[L],#g1[L]>,#c1[K];(#a.#c1)[KL],#a[L],#a[K]","#D-1[K],)"
    R"((#f.#a)[K],(#f.#a)[K];#C-1[K],(f.#g)[K],(f.#g)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];#A-1[K],(f.d1)[K],(f.d1)[K];)"
    R"(#D-1[K],(#f.#a)[K],(#f.#a)[K];#C-1[K],(f.#g)[K],(f.#g)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];#A-1[K],(f.d1)[K],)"
    R"((f.d1)[K];#D-1[K],(#f.#a)[K],(#f.#a)[K];#C-1[K],(f.#g)[K],(f.#g)[K]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["3<b1[L],#c2[L],#d2[L]>,#a1[K],b1[L],#a1[L];#g1[L],#f1[L],f1[K],#c1[K];#d1[KL],#d1[L],#d1[K];#d1[K],)"
    R"(#d1[J];#d1[J],f1[K];f1[L],#f1[L],#g1[K],#g1[K];#a1[K],b1[K],#d2[L],#f2[L];(#d2.#f2)[JK];(#d2.#f2)[K],f2[K],)"
    R"(#f2[K];#f2[KL],#d2[L],f2[K]","B-1[JK];#C-1[JK];#D-1[JK];#D-1[JK];B-1[JK];#C-1[JK];#D-1[JK];#D-1[JK];B-1[JK];)"
    R"(#D-1[JK]"]}]})";

// A # belongs only to the note right after it, so in the chord (#F-1.#c.#a)[JK] each of the three
// notes carries its own. The chord still counts once, 4+2 = 6, like #g[L],#a[L],#c1[K],b[K], which
// is 1+1+2+2. The entries have 10, 6 and 10 groups. Chord groups in entry 1 come in a cycle of
// four, and 10 groups stop it halfway through the third pass.
const std::string_view sweetDream =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.2,"scores":["#g[L],#a[L],#c1[K],b[K];b[K],#c1[K],b[K];)"
    R"((#g.b)[KL],#g[L],#f[K];#f[J],#f[K];#g[K],#f[L],#f[L],e[K];e[K],#g[L],b[L],#a[K];b[KL],#c1[L],#c1[K];#c1[K],)"
    R"(#c1[J];(b.#d1)[J],#f1[K];(#c1.e1)[K],e1[K],#f1[K]","(#G-1.#d.b)[JK];(E-1.B-1.#g)[JK];(B-1.#f.#d1)[JK];)"
    R"((#F-1.#c.#a)[JK];(#G-1.#d.b)[JK];(E-1.B-1.#g)[JK];(B-1.#f.#d1)[JK];(#F-1.#c.#a)[JK];(#G-1.#d.b)[JK];)"
    R"((E-1.B-1.#g)[JK]"]},{"id":2,"baseBeats":0.2,"scores":["#g[KL],#a[L],b[K];#c1[J],3<e1[L],#f1[L],#g1[L]>;#f1[L],)"
    R"(#g1[L],#f1[K],e1[K];#d1[J],#d1[K];#d1[KL],#c1[L],#d1[K];#c1[K],e1[K],#d1[K]","#G-1[L],#g[L],#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L];B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L]"]},)"
    R"({"id":3,"baseBeats":0.2,"scores":["(e.#g)[K],#f[K],#g[L],#f[L];(#d.#f)[J],e[K];(#c.e)[K],#d[K],e[K];#d[J],)"
    R"(#d[K];#d[KL],#f[L],#g[K];#a[L],b[L],#a[K],#c1[K];b[L],#c1[L],b[K],#c1[K];#d1[J],#d1[K];#d1[K],#c1[K],b[L],)"
    R"(#c1[L];#d1[J],#c1[K]","#G-1[JK];#f[JK];e[JK];#d[JK];#G-1[JK];#f[JK];e[JK];#d[JK];#G-1[JK];#G-1[JK]"]}]})";

// Entry 3 has three score strings, each with 8 groups: a first string of mixed lengths, one of
// single [JK] notes and one of [JK] chords. All three must keep the same group count, since the
// chords change step for step with the single notes: e goes with (E-1.B-1.#g), #g with
// (#G-1.#d.b). Entries 1 and 2 have two strings, with 8 and 10 groups. In entry 2,
// (#f2.a2)[K],a2[L],#g2[L],3<...> is 2+1+1+2 = 6.
const std::string_view lambada =
    R"({"baseBpm":160,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g1[K],#d1[K],e1[L],#d1[L];#d1[K],#c1[K],#c1[K];)"
    R"(#c1[KL],e1[L],#d1[K];#d1[K],#d1[J];e1[K],#f1[K],e1[L],#d1[L];#d1[J],#c1[K];#c1[L],#d1[L],#c1[K],b[K];b[JK]",)"
    R"("E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];A-1[L],a[L],A-1[L],a[L],A-1[L],)"
    R"(a[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];#G-1[L],#g[L],#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["e1[K],#f1[L],e1[L],#f1[K];e1[L],(#f1~e1)[L],#g1[K],a1[K];b1[L],#d2[L],e2[K],a2[K];)"
    R"(#f2[K],#f2[J];e2[L],#f2[L],e2[K],#d2[K];e2[K],#d2[K],#g2[K];#g2[K],a2[L],#g2[L],#f2[K];#f2[JK];#g2[K],a2[L],)"
    R"(a2[L],a2[K];(#f2.a2)[K],a2[L],#g2[L],3<#f2[L],#g2[L],a2[L]>","e[L],b[L],e1[L],#g1[L],e1[L],b[L];A-1[L],e[L],)"
    R"(a[L],#c1[L],a[L],e[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];e[L],b[L],e1[L],)"
    R"(#g1[L],e1[L],b[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];B-1[L],#f[L],b[L],)"
    R"(#d1[L],b[L],#f[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["(e1.#g1)[K],a1[K],b1[L],#c2[L];#d2[K],a1[L],a1[L],#g1[K];a1[KL],#g1[L],a1[K];)"
    R"((#g1.b1)[J],b1[K];b1[K],#c2[L],e2[L],e2[K];#d2[KL],#f2[L],#g2[K];a2[K],#g2[L],a2[L],#g2[K];#g2[J],e2[K]",)"
    R"("e[JK];#g[JK];a[JK];b[JK];e[JK];#g[JK];a[JK];e[JK]","(E-1.B-1.#g)[JK];(#G-1.#d.b)[JK];(A-1.e.#c1)[JK];)"
    R"((B-1.#f.#d1)[JK];(E-1.B-1.#g)[JK];(#G-1.#d.b)[JK];(A-1.e.#c1)[JK];(E-1.B-1.#g)[JK]"]}]})";

// Only the middle entry has a baseBeats of 0.2; the ones around it have 0.25, so the value can't
// be carried over from one entry to the next. The entries have 8, 10 and 8 groups of 6. The
// fullest group in entry 1 holds two sets of three: 3<...>,e1[L],#f1[L],3<...> is 2+1+1+2 = 6,
// eight notes against one chord at [JK]. Counting each L there as 1 would wrongly give 8.
const std::string_view ilaymyloveonyou =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g[J],#f[K];e[K],(#d~#c)[L],e[L],#f[K];#f[L],)"
    R"(#g[L],#f[K],e[K];(#d.#f)[J],3<#f[L],#g[L],#a[L]>;#g[J],#a[K];b[K],e1[L],#c1[L],#d1[K];3<#d1[L],e1[L],#f1[L]>,)"
    R"(e1[L],#f1[L],3<#g1[L],#a1[L],b1[L]>;#f1[J],#f1[K]","(#G-1.#d.b)[JK];(E-1.B-1.#g)[JK];(B-1.#f.#d1)[JK];)"
    R"((#F-1.#c.#a)[JK];(#G-1.#d.b)[JK];(E-1.B-1.#g)[JK];(B-1.#f.#d1)[JK];(#F-1.#c.#a)[JK]"]},{"id":2,)"
    R"("baseBeats":0.2,"scores":["#g[KL],#f[L],3<e[L],#f[L],#g[L]>;e[K],#f[K],#d[L],e[L];(#d.#f)[K],e[K],#d[K];#d[K],)"
    R"(#d[J];#d[K],#g[K],#a[L],#f[L];e[J],#f[K];#f[K],#g[L],#f[L],#g[K];#f[JK];#g[K],#a[K],#g[K];#g[KL],#a[L],b[K]",)"
    R"("#G-1[JK];#C-1[JK];#F-1[JK];B-1[JK];#G-1[JK];#C-1[JK];#F-1[JK];B-1[JK];#G-1[JK];#C-1[JK]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["e1[K],#f1[K],e1[L],#f1[L];(#d1.#f1)[K],#g1[K],#f1[K];#g1[KL],#g1[L],#a1[K];#g1[J],)"
    R"(#g1[K];#g1[K],#f1[K],e1[K];#f1[L],e1[L],3<#d1[L],e1[L],#f1[L]>,e1[K];#d1[KL],#c1[L],#d1[K];(b.#d1)[J],#g1[K]",)"
    R"("E-1[K],(#g.b)[K],(#g.b)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K];#G-1[K],(b.#d1)[K],(b.#d1)[K];#G-1[K],(b.#d1)[K],)"
    R"((b.#d1)[K];E-1[K],(#g.b)[K],(#g.b)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K];#G-1[K],(b.#d1)[K],(b.#d1)[K];#G-1[K],)"
    R"((b.#d1)[K],(b.#d1)[K]"]}]})";

// Entries 1 and 2 use the same four chords in a different order: the first goes #d, c, #G-1, #A-1
// and the second #d, #A-1, c, #G-1, going by the first note of each. Their second strings are
// therefore not interchangeable, although both have 8 groups of 6. Entry 3 has 10 groups, and its
// fifth opens with a bare T: T,#a1[L],g1[L],f1[K] is 2+1+1+2 = 6. No entry sets a bpm, which
// leaves baseBpm 200 as the only tempo given.
const std::string_view killingmesoftly =
    R"({"baseBpm":200,"musics":[{"id":1,"baseBeats":0.15,"scores":["g1[L],f1[L],#d1[K],d1[K];#d1[K],f1[K],g1[K];)"
    R"((f1.#g1)[K],#a1[K],c2[L],#a1[L];#a1[J],#a1[K];#a1[J],3<#g1[L],#a1[L],c2[L]>;g1[K],f1[L],d1[L],#a[K];c1[J],)"
    R"(#d1[K];(d1.f1)[J],3<f1[L],g1[L],#g1[L]>","(#d.#a.g1)[JK];(c.g.#d1)[JK];(#G-1.#d.c1)[JK];(#A-1.f.d1)[JK];)"
    R"((#d.#a.g1)[JK];(c.g.#d1)[JK];(#G-1.#d.c1)[JK];(#A-1.f.d1)[JK]"]},{"id":2,"baseBeats":0.15,"scores":["g1[KL],)"
    R"(f1[L],#g1[K];#a1[L],c2[L],#g1[K],#a1[K];c2[J],d2[K];#d2[J],#d2[K];#d2[L],d2[L],c2[K],#a1[K];3<#a1[L],c2[L],)"
    R"(d2[L]>,d2[L],f2[L],g2[K];g2[K],#d2[L],d2[L],c2[K];c2[J],3<c2[L],d2[L],#d2[L]>","(#d.#a.g1)[JK];)"
    R"((#A-1.f.d1)[JK];(c.g.#d1)[JK];(#G-1.#d.c1)[JK];(#d.#a.g1)[JK];(#A-1.f.d1)[JK];(c.g.#d1)[JK];)"
    R"((#G-1.#d.c1)[JK]"]},{"id":3,"baseBeats":0.15,"scores":["c2[J],#a1[K];#a1[KL],g1[L],f1[K];g1[KL],#g1[L],g1[K];)"
    R"(g1[J],g1[K];T,#a1[L],g1[L],f1[K];f1[KL],#d1[L],f1[K];g1[K],#g1[L],c2[L],#g1[K];g1[JK];#g1[KL],f1[L],#d1[K];)"
    R"(#d1[J],g1[K]","#G-1[JK];#A-1[JK];G-1[JK];c[JK];#G-1[JK];#A-1[JK];G-1[JK];c[JK];#G-1[JK];#d[JK]"]}]})";

}  // namespace keyfall::songsheet::sheets
