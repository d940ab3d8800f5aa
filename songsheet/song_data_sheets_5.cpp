/*
 * Holds song scores as compact JSON text, one string_view constant for each song. A song has a
 * baseBpm and a musics array; each entry there has an id, a baseBeats value and a scores array
 * with one string per track. In a track, semicolons separate measures, commas separate notes, and
 * brackets give a note's length. The tracks of one entry line up measure by measure, so they keep
 * the same measure count and every measure adds up to the same total. Nothing here parses the
 * text, so a slip in it still compiles and shows only when something reads it.
 */
#include "songsheet/song_data_sheets.h"

namespace keyfall::songsheet::sheets {

// The adjacent raw literals are joined by the compiler with nothing between them, so a split may
// fall inside a list or between a key and its value. The text must never contain a closing
// parenthesis directly followed by a double quote, because that ends a raw literal; chords avoid
// it because a bracketed length follows their parenthesis. The view covers static storage, so it
// never dangles, and its length is counted up to the terminating null. A namespace-scope const has
// internal linkage unless an earlier declaration says extern, so the include has to stay above.
const std::string_view happyFarmer =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["a[KL],#g[L],a[K],b[K];(a.#c1)[K],d1[L],e1[L],d1[J];)"
    R"((b.d1)[K],e1[L],d1[L],#f1[J];e1[J],e1[J];e1[KL],#f1[L],e1[K],d1[K];#c1[L],d1[L],e1[L],#g1[L],e1[K],a1[K]",)"
    R"("A-1[J],e[J];#F-1[J],#c[J];d[J],a[J];E-1[J],B-1[J];A-1[J],e[J];#F-1[J],#c[J]"]},{"id":2,"baseBeats":0.2,)"
    R"("scores":["e1[K],d1[K],e1[J];#f1[L],d1[L],#f1[L],#g1[L],#f1[K],d1[K];d1[K],e1[L],#c1[L],d1[J];e1[J],e1[J];)"
    R"(e1[K],d1[K],e1[K],d1[K];#c1[K],d1[L],#c1[L],d1[J];d1[K],e1[K],#g1[J];#g1[J],#g1[J]","A-1[J],e[J];#F-1[J],)"
    R"(#c[J];d[J],a[J];E-1[J],B-1[J];A-1[J],e[J];#F-1[J],#c[J];d[J],a[J];E-1[J],B-1[J]"]},{"id":3,"baseBeats":0.2,)"
    R"("scores":["a[L],#g[L],#f[K],e[L],#f[L],e[K];(d.#f)[K],e[K],#f[J];#f[K],#g[K],e[K],#f[K];#g[K],a[K],b[J];T,)"
    R"(b[K],#c1[J];(a.#c1)[KL],d1[L],#c1[K],#f1[K];#f1[L],d1[L],d1[K],e1[K],#f1[K];e1[K],e1[K],e1[J];T,d1[L],#c1[L],)"
    R"(d1[J];#c1[K],#c1[L],a[L],#c1[J]","(A-1.e.#c1)[I];(#f.#c1.a1)[I];(d.a.#f1)[I];(e.b.#g1)[I];(A-1.e.#c1)[I];)"
    R"((#f.#c1.a1)[I];(d.a.#f1)[I];(e.b.#g1)[I];(A-1.e.#c1)[I];(A-1.e.#c1)[I]"]}]})";

const std::string_view countryDances =
    R"({"baseBpm":240,"musics":[{"id":1,"baseBeats":0.25,"scores":["(#f1.a1)[K],a1[K];b1[L],a1[L],b1[K];#c2[K],d2[L],)"
    R"(f2[L];(d2.#f2)[J];#f2[K],e2[L],#f2[L];(d2.#f2)[KL],e2[L]","#F-1[K],#c[K];B-1[K],#f[K];#C-1[K],#G-1[K];#F-1[K],)"
    R"(#c[K];#F-1[K],#c[K];B-1[K],#f[K]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":2,)"
    R"("baseBeats":0.25,"bpm":260,"scores":["#c2[L],d2[L],e2[K];d2[KL],e2[L];e2[KL],d2[L];e2[J];#f2[K],3<#g2[L],)"
    R"(a2[L],b2[L]>;#f2[L],a2[L],b2[K];(a2~#g2)[L],b2[L],b2[L],b2[L];b2[J];(#f2.a2)[KL],b2[L];(#f2.a2)[K],#g2[K]",)"
    R"("(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];(#F-1.#c)[L],)"
    R"((#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],)"
    R"((#F-1.#c)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L]"],"instruments":["piano","piano"],"alternatives":["",""]},)"
    R"({"id":3,"baseBeats":0.25,"scores":["#f1[K],#g1[K];#f1[L],e1[L],d1[K];(e1~d1)[L],#f1[L],e1[L],d1[L];e1[K],)"
    R"(e1[K];#f1[K],3<#f1[L],#g1[L],a1[L]>;#f1[K],e1[L],d1[L];e1[KL],d1[L];#c1[J]","#F-1[K],(a.#c1)[K];d[K],)"
    R"((#f.a)[K];A-1[K],(e.#c1)[K];E-1[K],(#g.b)[K];#F-1[K],(a.#c1)[K];d[K],(#f.a)[K];A-1[K],(e.#c1)[K];#F-1[K],)"
    R"((a.#c1)[K]"],"instruments":["piano","piano"],"alternatives":["",""]}]})";

// Pitches put the sharp sign first and the register last: A-1 lies an octave below a, and a1 an
// octave above it. The register number changes at c, so the line climbs from b to #c1. Names
// joined by dots in parentheses share one length, as in (A-1.e.#c1)[JK], which fills a whole
// measure of three K. A pair joined by a tilde takes a single length for both names, so
// (b.d1)[K],d1[K],e1[L],(d1~#c1)[L] is 1 + 1 + 0.5 + 0.5 = 3.
const std::string_view clarinetPolka =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#c1[K],#c1[L],b[L],d1[K];#c1[L],b[L],#c1[K],a[K];)"
    R"(a[K],#g[L],#f[L],#g[K];#g[JK];a[L],b[L],#c1[K],b[K];#c1[K],a[L],b[L],#c1[K]","(A-1.e.#c1)[JK];)"
    R"((#C-1.#G-1.e)[JK];(D-1.A-1.#f)[JK];(E-1.B-1.#g)[JK];(A-1.e.#c1)[JK];(#C-1.#G-1.e)[JK]"]},{"id":2,)"
    R"("baseBeats":0.25,"bpm":80,"scores":["#f1[K],#g1[K],#f1[K];e1[L],d1[L],#c1[K],b[K];#c1[K],d1[K],e1[L],d1[L];)"
    R"((a.#c1)[J],#c1[K];d1[K],e1[K],#f1[L],e1[L];(#c1.e1)[K],#c1[K],a[L],b[L];#c1[K],e1[K],#f1[L],e1[L];#f1[K],)"
    R"(#f1[J];#f1[K],e1[K],#f1[K];#g1[KL],#g1[L],#f1[K]","d[K],(#f.a)[K],(#f.a)[K];E-1[K],(#g.b)[K],(#g.b)[K];#c[K],)"
    R"((e.#g)[K],(e.#g)[K];#F-1[K],(a.#c1)[K],(a.#c1)[K];d[K],(#f.a)[K],(#f.a)[K];E-1[K],(#g.b)[K],(#g.b)[K];#c[K],)"
    R"((e.#g)[K],(e.#g)[K];#F-1[K],(a.#c1)[K],(a.#c1)[K];d[K],(#f.a)[K],(#f.a)[K];E-1[K],(#g.b)[K],(#g.b)[K]"]},)"
    R"({"id":3,"baseBeats":0.25,"scores":["(#f.a)[K],b[K],#c1[L],d1[L];(b.d1)[K],d1[K],e1[L],(d1~#c1)[L];e1[L],d1[L],)"
    R"(e1[K],3<d1[L],e1[L],#f1[L]>;(#c1.e1)[JK];#f1[KL],a1[L],#f1[K];(d1.#f1)[K],#g1[K],#g1[K];a1[K],#c2[K],b1[K];)"
    R"(a1[JK]","#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];A-1[L],a[L],A-1[L],a[L],)"
    R"(A-1[L],a[L];e[L],e1[L],e[L],e1[L],e[L],e1[L];#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L];d[L],d1[L],d[L],d1[L],)"
    R"(d[L],d1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L]"]}]})";

// Measures are four K long, and the second track of the first two entries fills each one with
// eight L chords. A changed chord therefore has to be changed eight times, and dropping a single
// repeat leaves the measure half a K short. The third entry uses two J notes instead, a root and
// the fifth above it, such as #D-1[J],#A-1[J]. Its first measure shows a triplet inside the sum:
// #d1[K], the 3<...> group, #d1[K], #c1[L] and b[L] make 1 + 1 + 1 + 0.5 + 0.5 = 4.
const std::string_view elreencuentro =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#a1[KL],#g1[L],#g1[KL],#f1[L];#f1[L],#g1[L],b1[K],)"
    R"(#d2[K],#c2[K];#c2[L],#a1[L],#g1[K],#a1[L],b1[L],b1[K];#c2[J],#c2[J];#d2[L],f2[L],#d2[K],#c2[L],#d2[L],b1[K];)"
    R"(b1[KL],#f1[L],#g1[KL],#f1[L];#f1[K],#d1[K],#c1[K],b[K];#c1[KL],#c1[L],#c1[J]","(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],)"
    R"((#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L];(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],(#F-1.#c)[L],)"
    R"((#F-1.#c)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L]"]},)"
    R"({"id":2,"baseBeats":0.25,"scores":["#f1[L],#g1[L],b1[K],#c2[K],b1[K];#c2[K],#d2[K],b1[J];(#f1.#a1)[K],#g1[K],)"
    R"(#f1[K],#g1[K];#f1[K],#a1[K],#a1[J];b1[L],#c2[L],#d2[K],#g2[L],#g2[L],#g2[K];#g2[K],#g2[K],#g2[K],#g2[K];)"
    R"(#f2[K],#g2[K],#f2[K],#f2[L],f2[L];#f2[K],#g2[K],#f2[J]","(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L]"]},{"id":3,"baseBeats":0.25,"scores":["#d1[K],3<#c1[L],#d1[L],f1[L]>,#d1[K],)"
    R"(#c1[L],b[L];b[K],3<#a[L],b[L],#c1[L]>,#c1[K],b[L],#d1[L];f1[L],#g1[L],#f1[K],#g1[L],#a1[L],#g1[K];#a1[I];)"
    R"(#a1[KL],#g1[L],#a1[K],#f1[K];#g1[K],(#a1~#g1)[L],#g1[L],b1[J];(#c2~b1)[L],#d2[L],f2[K],#f2[L],#d2[L],#d2[K];)"
    R"(#d2[J],#d2[J]","#D-1[J],#A-1[J];#G-1[J],#d[J];#C-1[J],#G-1[J];#F-1[J],#c[J];#D-1[J],#A-1[J];#G-1[J],#d[J];)"
    R"(#C-1[J],#G-1[J];#D-1[J],#A-1[J]"]}]})";

const std::string_view flowerAndYouth =
    R"({"baseBpm":130,"musics":[{"id":1,"baseBeats":0.25,"scores":["(#c1.f1)[K],#d1[L],f1[L],#c1[J];3<#c1[L],#d1[L],)"
    R"(f1[L]>,c1[K],#c1[J];c1[K],#c1[K],#d1[K],3<#f1[L],#g1[L],#a1[L]>;f1[I];(f1~#d1)[L],#g1[L],#f1[K],3<f1[L],)"
    R"(#f1[L],#g1[L]>,#g1[K];#a1[L],#g1[L],#f1[L],f1[L],#d1[K],#f1[K];#g1[K],#a1[L],#g1[L],#f1[J];f1[KL],#d1[L],)"
    R"(f1[J];f1[K],#g1[L],#f1[L],#a1[J];#a1[L],#g1[L],f1[K],#d1[L],#d1[L],#c1[K];c1[KL],#a[L],c1[KL],c1[L];)"
    R"((#a.#c1)[K],#d1[K],#c1[J]","(#c.#g.f1)[I];(#f.#c1.#a1)[I];(#G-1.#d.c1)[I];(#c.#g.f1)[I];(#c.#g.f1)[I];)"
    R"((#f.#c1.#a1)[I];(#G-1.#d.c1)[I];(#c.#g.f1)[I];(#c.#g.f1)[I];(#f.#c1.#a1)[I];(#G-1.#d.c1)[I];(#c.#g.f1)[I]"]}]})";

// Measures are three K long. The first entry has its own bpm of 140 next to the song's baseBpm of
// 120, while the other two entries have no bpm key, so a reader has to treat that key as optional.
// The third entry has three tracks: its middle one holds one note per measure with the same letter
// as the first note of the chord below it, for example a[JK] over (A-1.e.#c1)[JK]. A chord change
// there touches both tracks. Two triplets can share a measure, as in 3<...>,b[K],3<...>, which is
// 1 + 1 + 1.
const std::string_view horseRacing =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"bpm":140,"scores":["(#g1.b1)[KL],#c2[L],#c2[K];#d2[K],)"
    R"(#c2[K],b1[K];#c2[L],#d2[L],#c2[K],b1[K];b1[J],3<b1[L],#c2[L],#d2[L]>;(#g1.b1)[K],a1[K],#f1[K];#g1[K],#f1[L],)"
    R"(e1[L],#g1[K];a1[KL],#g1[L],a1[K];3<b1[L],#c2[L],#d2[L]>,b1[J]","e[L],e1[L],e[L],e1[L],e[L],e1[L];#G-1[L],)"
    R"(#g[L],#G-1[L],#g[L],#G-1[L],#g[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];)"
    R"(e[L],e1[L],e[L],e1[L],e[L],e1[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];A-1[L],a[L],A-1[L],a[L],A-1[L],)"
    R"(a[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L]"]},{"id":2,"baseBeats":0.25,"scores":["#g1[K],#f1[K],e1[K];e1[KL],)"
    R"(#f1[L],#d1[K];3<#c1[L],#d1[L],e1[L]>,b[K],3<b[L],#c1[L],#d1[L]>;(#g.b)[K],b[J];b[L],#c1[L],e1[K],#f1[K];e1[K],)"
    R"(#c1[K],#d1[L],b[L]","(E-1.B-1.#g)[JK];(#C-1.#G-1.e)[JK];(A-1.e.#c1)[JK];(B-1.#f.#d1)[JK];(E-1.B-1.#g)[JK];)"
    R"((#C-1.#G-1.e)[JK]"]},{"id":3,"baseBeats":0.25,"scores":["#c2[K],a1[L],a1[L],#d2[K];e2[KL],a2[L],a2[K];)"
    R"((e2.#g2)[J],3<a2[L],b2[L],#c3[L]>;(#d2.#f2)[K],#f2[J];#g2[K],a2[L],#g2[L],#f2[K];e2[L],b1[L],#c2[K],#c2[K];)"
    R"(b1[K],b1[L],a1[L],3<b1[L],#c2[L],#d2[L]>;b1[K],e2[J]","#c1[JK];a[JK];e[JK];b[JK];#c1[JK];a[JK];e[JK];e[JK]",)"
    R"("(#C-1.#G-1.e)[JK];(A-1.e.#c1)[JK];(E-1.B-1.#g)[JK];(B-1.#f.#d1)[JK];(#C-1.#G-1.e)[JK];(A-1.e.#c1)[JK];)"
    R"((E-1.B-1.#g)[JK];(E-1.B-1.#g)[JK]"]}]})";

// One entry of sixteen measures, each four K long. The second track alternates a note with its
// octave in eight L steps and moves through #c, #F-1, #G-1 and #c, four times in all. The register
// suffix does the work in this pattern: #c goes with #c1, but #F-1 goes with #f, because the
// register above -1 is written with no number. The first track opens with
// (a.#c1)[KL],(b~a)[L],a[K],#g[K], which is 1.5 + 0.5 + 1 + 1 = 4.
const std::string_view hunterChorus =
    R"({"baseBpm":70,"musics":[{"id":1,"baseBeats":0.2,"scores":["(a.#c1)[KL],(b~a)[L],a[K],#g[K];a[K],#c1[L],#d1[L],)"
    R"(e1[J];#d1[L],e1[L],#d1[L],#f1[L],#f1[K],a1[K];#g1[K],#f1[K],e1[J];(#c1.e1)[KL],#d1[L],#f1[KL],e1[L];#f1[KL],)"
    R"(e1[L],#f1[KL],e1[L];#d1[KL],#c1[L],a[K],a[K];#g[KL],#g[L],#g[J];#g[KL],#g[L],#g[K],#g[K];a[KL],b[L],#d1[KL],)"
    R"(#c1[L];#d1[K],#c1[K],c1[J];#c1[K],b[K],#c1[J];#c1[K],e1[L],(#d1~#c1)[L],e1[J];#f1[L],e1[L],#d1[K],#c1[L],)"
    R"(e1[L],#g1[K];(e1.#g1)[K],a1[K],c2[K],#c2[K];#c2[K],#c2[K],#c2[J]","#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],)"
    R"(#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],)"
    R"(#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],)"
    R"(#c1[L],#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#c[L],#c1[L],#c[L],#c1[L],)"
    R"(#c[L],#c1[L],#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#c[L],#c1[L],#c[L],#c1[L],)"
    R"(#c[L],#c1[L],#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L]"]}]})";

// The second entry is the first one moved up an octave in the first track, so c1, e1, g1 become
// c2, e2, g2 with the same lengths. Its second track is worked out from the first entry's by
// splitting each held note into that note and the fifth above at half the length: c[I] becomes
// c[J],g[J], and F-1[J] becomes F-1[K],c[K]. A correction to a note in one entry normally has a
// counterpart in the other. Both entries have eight measures of four K.
const std::string_view jesuschristIsRisenToday =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["c1[K],e1[K],g1[K],c1[K];f1[K],a1[K],a1[K],g1[K];)"
    R"(e1[L],f1[L],g1[L],c1[L],f1[K],e1[K];e1[J],d1[J];f1[K],g1[K],a1[K],g1[K];f1[K],e1[K],e1[K],d1[K];e1[L],f1[L],)"
    R"(g1[L],c1[L],f1[K],e1[K];e1[J],d1[K],c1[K]","c[I];F-1[J],c[J];c[J],F-1[J];c[J],G-1[J];F-1[J],c[J];F-1[J],)"
    R"(G-1[J];c[J],F-1[J];G-1[J],c[J]"]},{"id":2,"baseBeats":0.25,"scores":["c2[K],e2[K],g2[K],c2[K];f2[K],a2[K],)"
    R"(a2[K],g2[K];e2[L],f2[L],g2[L],c2[L],f2[K],e2[K];e2[J],d2[J];f2[K],g2[K],a2[K],g2[K];f2[K],e2[K],e2[K],d2[K];)"
    R"(e2[L],f2[L],g2[L],c2[L],f2[K],e2[K];e2[J],d2[K],c2[K]","c[J],g[J];F-1[K],c[K],c[K],g[K];c[K],g[K],F-1[K],c[K];)"
    R"(c[K],g[K],G-1[K],d[K];F-1[K],c[K],c[K],g[K];F-1[K],c[K],G-1[K],d[K];c[K],g[K],F-1[K],c[K];G-1[K],d[K],c[K],)"
    R"(g[K]"]}]})";

// Measures are only two K long, so the sixteen measures of the first track are short:
// #d1[KL],f1[L] is already full. The second track repeats one chord four times per measure and
// cycles through four chords, except that the last measure returns to (#G-1.#d) where the cycle
// would have (#d.#a). Watch the sharps when editing, since (c.g) and (#c.#g) stand in neighbouring
// measures and differ only by the sign.
const std::string_view litteRedRidingHood =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["#d1[KL],f1[L];#d1[K],g1[L],#d1[L];f1[L],#g1[L],)"
    R"(c2[K];#a1[J];#g1[K],#a1[K];c2[L],#g1[L],3<#a1[L],c2[L],#c2[L]>;#g1[L],#a1[L],#a1[K];(g1.#a1)[J];c2[L],#c2[L],)"
    R"(#c2[K];(#g1.c2)[KL],#c2[L];#c2[K],c2[L],#a1[L];#a1[K],#a1[K];#g1[KL],f1[L];g1[L],#g1[L],#a1[L],c2[L];#c2[L],)"
    R"(#c2[L],#c2[L],c2[L];c2[J]","(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L]"]}]})";

// The number of tracks and the baseBeats value are set per entry, not per song: the first entry
// has three tracks and 0.3, the second has two tracks and 0.3, the third has two tracks and 0.25.
// In the first entry the middle track holds one JK note per measure while the last one plays six L
// notes, and both come to three K. In #c1[L] followed by (#c1~b)[L] the tilde pair counts once, so
// those two items fill one K.
const std::string_view loure =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.3,"scores":["#f1[K],#a1[K],3<#f1[L],#g1[L],#a1[L]>;f1[K],)"
    R"(#c1[K],#d1[K];(b.#d1)[K],#c1[K],#c1[L],(#c1~b)[L];#c1[JK];#c1[L],#d1[L],#c1[K],#d1[K];#c1[J],#d1[K]","#f[JK];)"
    R"(#a[JK];b[JK];#c1[JK];#f[JK];#a[JK]","#F-1[L],#c[L],#f[L],#a[L],#f[L],#c[L];#A-1[L],f[L],#a[L],#c1[L],#a[L],)"
    R"(f[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];#C-1[L],#G-1[L],#c[L],f[L],#c[L],#G-1[L];#F-1[L],#c[L],#f[L],#a[L],)"
    R"(#f[L],#c[L];#A-1[L],f[L],#a[L],#c1[L],#a[L],f[L]"]},{"id":2,"baseBeats":0.3,"scores":["#c2[L],b1[L],#a1[K],)"
    R"(b1[K];(#f1.#a1)[K],#g1[L],#f1[L],f1[K];3<#f1[L],#g1[L],#a1[L]>,#a1[L],b1[L],#a1[K];#g1[JK];#a1[K],#g1[L],)"
    R"(#a1[L],#f1[K];#f1[L],(#c1~b)[L],f1[K],f1[K];#d1[L],#c1[L],f1[K],#d1[K];f1[JK]","(#F-1.#c.#a)[JK];)"
    R"((#D-1.#A-1.#f)[JK];(B-1.#f.#d1)[JK];(#C-1.#G-1.f)[JK];(#F-1.#c.#a)[JK];(#D-1.#A-1.#f)[JK];(B-1.#f.#d1)[JK];)"
    R"((#C-1.#G-1.f)[JK]"]},{"id":3,"baseBeats":0.25,"scores":["#f1[K],f1[K],#g1[L],#a1[L];b1[J],#c2[K];#c2[K],f2[K],)"
    R"(#d2[K];#c2[K],#c2[J];#c2[J],#d2[K];#d2[K],#f2[K],#g2[L],#f2[L];#f2[J],#g2[K];#a2[K],#f2[J]","#F-1[L],#f[L],)"
    R"(#F-1[L],#f[L],#F-1[L],#f[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];)"
    R"(#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];B-1[L],b[L],B-1[L],b[L],)"
    R"(B-1[L],b[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L]"]}]})";

// The three entries have ten, eight and ten measures of four K, so measure counts cannot be
// carried over from one entry to another. The second track of the first entry plays a low K note
// and then the same two-note chord three times, as in #G-1[K],(c1.#d1)[K],(c1.#d1)[K],(c1.#d1)[K].
// The second entry uses two J notes per measure, and the third uses eight L chords, so all three
// styles reach the same total by different splits.
const std::string_view neopolitandance =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g[L],#a[L],#g[K],g[K],f[K];#d[K],#d[K],f[K],)"
    R"(#d[L],#d[L];f[K],#g[K],g[K],#d[K];f[J],f[J];#d[K],#d[K],f[J];g[L],f[L],g[K],#g[K],3<c1[L],#c1[L],#d1[L]>;)"
    R"(c1[K],f1[L],#a1[L],c2[J];#c2[I];3<c2[L],#c2[L],#d2[L]>,#g1[K],#a1[J];#a1[L],c2[L],c2[K],#g1[L],#a1[L],#a1[K]",)"
    R"("#G-1[K],(c1.#d1)[K],(c1.#d1)[K],(c1.#d1)[K];#D-1[K],(g.#a)[K],(g.#a)[K],(g.#a)[K];F-1[K],(#g.c1)[K],)"
    R"((#g.c1)[K],(#g.c1)[K];#C-1[K],(f.#g)[K],(f.#g)[K],(f.#g)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K],(c1.#d1)[K];)"
    R"(#D-1[K],(g.#a)[K],(g.#a)[K],(g.#a)[K];F-1[K],(#g.c1)[K],(#g.c1)[K],(#g.c1)[K];#C-1[K],(f.#g)[K],(f.#g)[K],)"
    R"((f.#g)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K],(c1.#d1)[K];#D-1[K],(g.#a)[K],(g.#a)[K],(g.#a)[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["#d1[L],c1[L],#g[K],g[L],f[L],#d[K];f[L],#d[L],#d[K],f[K],g[K];f[KL],g[L],f[K],)"
    R"(3<#d[L],f[L],g[L]>;#d[J],#d[J];(c.#d)[KL],f[L],f[KL],#d[L];(#c.f)[KL],f[L],3<#d[L],f[L],g[L]>,g[K];#g[L],)"
    R"(c1[L],f1[L],f1[L],#d1[K],c1[K];#a[K],g[K],g[J]","#G-1[J],#d[J];F-1[J],c[J];#c[J],#g[J];#d[J],#a[J];#G-1[J],)"
    R"(#d[J];F-1[J],c[J];#c[J],#g[J];#d[J],#a[J]"]},{"id":3,"baseBeats":0.25,"scores":["#d1[K],#c1[K],#d1[J];)"
    R"((#a.#c1)[KL],c1[L],#g[KL],g[L];3<#g[L],#a[L],c1[L]>,g[K],#g[J];g[J],g[J];#g[KL],g[L],#d[KL],#d[L];f[L],g[L],)"
    R"(#g[L],f[L],#d[K],#d[K];#d[K],f[K],#d[J];#d[I];#d[K],f[L],(g~f)[L],#g[J];#g[L],#a[L],#a[K],c1[L],#c1[L],c1[K]",)"
    R"("(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L]"]}]})";

// Four entries in measures of three K, with six, six, six and ten measures. The second tracks
// treat similar harmony in different ways: a low note and two chords in the first two entries,
// octave steps in L notes in the third, and one held JK chord per measure in the fourth. Since
// #c[K],(e.#g)[K],(e.#g)[K] and (#c.#g.e1)[JK] both last three K, a measure can change style
// without disturbing the first track, as long as its sum stays the same.
const std::string_view birthdaySong =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["e1[K],#c1[L],#c1[L],#f1[K];(#d1.#f1)[K],3<#g1[L],)"
    R"(a1[L],b1[L]>,a1[L],b1[L];#c2[J],a1[K];#g1[JK];#g1[J],#f1[K];#f1[K],e1[K],#f1[K]","#c[K],(e.#g)[K],(e.#g)[K];)"
    R"(B-1[K],(#f.#d1)[K],(#f.#d1)[K];A-1[K],(e.#c1)[K],(e.#c1)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K];#c[K],(e.#g)[K],)"
    R"((e.#g)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K]"]},{"id":2,"baseBeats":0.2,"scores":["#c1[K],#g[L],(#g~#f)[L],a[K];)"
    R"(a[K],b[K],#d1[K];#d1[K],#c1[K],#d1[K];e1[JK];e1[KL],#f1[L],#g1[K];a1[K],b1[K],a1[L],b1[L]","#C-1[K],(e.#g)[K],)"
    R"((e.#g)[K];#F-1[K],(a.#c1)[K],(a.#c1)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K];#C-1[K],(e.#g)[K],(e.#g)[K];#C-1[K],)"
    R"((e.#g)[K],(e.#g)[K];#F-1[K],(a.#c1)[K],(a.#c1)[K]"]},{"id":3,"baseBeats":0.2,"scores":["e1[K],#f1[L],e1[L],)"
    R"(#d1[K];3<#c1[L],#d1[L],e1[L]>,a[L],#g[L],#g[K];#g[K],a[L],#g[L],c1[K];(a.#c1)[JK];#c1[L],b[L],#d1[K],#d1[K];)"
    R"(#c1[K],b[K],b[L],a[L]","#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#c[L],#c1[L],#c[L],#c1[L],)"
    R"(#c[L],#c1[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L]"]},{"id":4,"baseBeats":0.2,"scores":["#g1[KL],e1[L],)"
    R"(b[K];a[KL],b[L],b[K];c1[K],#c1[K],#d1[L],e1[L];e1[K],e1[J];(#c1.e1)[J],#d1[K];(a.#c1)[J],#d1[K];#d1[L],e1[L],)"
    R"(#f1[K],e1[K];e1[K],e1[J];(#c1.e1)[K],#d1[K],#d1[L],#c1[L];#c1[K],e1[K],#g1[K]","(#c.#g.e1)[JK];)"
    R"((#F-1.#c.a)[JK];(#G-1.#d.c1)[JK];(#c.#g.e1)[JK];(#c.#g.e1)[JK];(#F-1.#c.a)[JK];(#G-1.#d.c1)[JK];)"
    R"((#c.#g.e1)[JK];(#c.#g.e1)[JK];(#c.#g.e1)[JK]"]}]})";

const std::string_view bowwowwow =
    R"({"baseBpm":180,"musics":[{"id":1,"baseBeats":0.2,"scores":["d1[L],c1[L],c1[K],d1[K],#a[K];#a[L],c1[L],d1[K],)"
    R"(c1[L],a[L],c1[K];(g.#a)[K],c1[L],(#d1~d1)[L],c1[J];c1[K],#a[K],a[J];#a[L],#a[L],a[K],f[L],f[L],a[K];#a[K],)"
    R"(#d1[K],c1[J];d1[KL],a[L],g[K],g[K];f[I]","#A-1[K],(f.d1)[K],(f.d1)[K],(f.d1)[K];#d[K],(g.#a)[K],(g.#a)[K],)"
    R"((g.#a)[K];#A-1[K],(f.d1)[K],(f.d1)[K],(f.d1)[K];f[K],(a.c1)[K],(a.c1)[K],(a.c1)[K];#A-1[K],(f.d1)[K],)"
    R"((f.d1)[K],(f.d1)[K];#d[K],(g.#a)[K],(g.#a)[K],(g.#a)[K];#A-1[K],(f.d1)[K],(f.d1)[K],(f.d1)[K];f[K],(a.c1)[K],)"
    R"((a.c1)[K],(a.c1)[K]"]},{"id":2,"baseBeats":0.2,"scores":["#a[L],c1[L],#d1[K],f1[L],g1[L],#a1[K];#a1[L],c2[L],)"
    R"(d2[L],c2[L],d2[K],#d2[K];c2[K],#a1[K],g1[K],a1[K];(g1.#a1)[J],#a1[J];#a1[KL],c2[L],#a1[KL],c2[L];#a1[K],d2[K],)"
    R"(#d2[K],#a1[L],#a1[L];c2[L],d2[L],#d2[L],#d2[L],d2[K],#a1[K];#a1[J],#a1[J];#a1[L],c2[L],#a1[L],g1[L],#a1[K],)"
    R"(g1[K];g1[L],#a1[L],a1[K],#a1[L],g1[L],3<a1[L],#a1[L],c2[L]>","#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];)"
    R"(#d[L],#a[L],g1[L],#a[L],#d[L],#a[L],g1[L],#a[L];f[L],c1[L],a1[L],c1[L],f[L],c1[L],a1[L],c1[L];#A-1[L],f[L],)"
    R"(d1[L],f[L],#A-1[L],f[L],d1[L],f[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];#d[L],#a[L],g1[L],#a[L],)"
    R"(#d[L],#a[L],g1[L],#a[L];f[L],c1[L],a1[L],c1[L],f[L],c1[L],a1[L],c1[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],)"
    R"(d1[L],f[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];#d[L],#a[L],g1[L],#a[L],#d[L],#a[L],g1[L],#a[L]"]},)"
    R"({"id":3,"baseBeats":0.2,"scores":["g1[K],f1[K],a1[K],a1[L],a1[L];a1[K],a1[K],#a1[J];#a1[KL],a1[L],3<#a1[L],)"
    R"(c2[L],d2[L]>,a1[K];#a1[K],c2[K],d2[J];c2[L],d2[L],#d2[K],d2[K],3<c2[L],d2[L],#d2[L]>;c2[K],#a1[K],a1[K],)"
    R"(#a1[K];#a1[K],a1[K],g1[K],#d1[K];f1[I];(#d1.g1)[K],f1[L],g1[L],f1[J];f1[K],a1[L],#a1[L],g1[J]","c1[I];f[I];)"
    R"(#a[I];#a[I];c1[I];f[I];#a[I];#a[I];c1[I];#a[I]","(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L]"]}]})";

// The first tracks of the first and third entries are the same text, and inside each of them
// measures five to eight repeat measures one to four. A corrected note may therefore have to be
// corrected in four places. The entries differ below that line: the first has J and K notes, the
// third has running L notes like F-1[L],c[L],a[L],c[L]. The harmony can change halfway through a
// measure, as in c[K],g[K],F-1[K],c[K], where each half lasts two K.
const std::string_view decktheHalls =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["c2[KL],#a1[L],a1[K],g1[K];f1[K],g1[K],a1[K],)"
    R"(f1[K];g1[L],a1[L],#a1[L],g1[L],a1[KL],g1[L];f1[K],e1[K],f1[J];c2[KL],#a1[L],a1[K],g1[K];f1[K],g1[K],a1[K],)"
    R"(f1[K];g1[L],a1[L],#a1[L],g1[L],a1[KL],g1[L];f1[K],e1[K],f1[J]","F-1[J],c[J];F-1[J],c[J];c[K],g[K],F-1[K],c[K];)"
    R"(c[K],g[K],F-1[K],c[K];F-1[J],c[J];F-1[J],c[J];c[K],g[K],F-1[K],c[K];c[K],g[K],F-1[K],c[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["g1[KL],a1[L],#a1[K],g1[K];a1[KL],#a1[L],c2[K],g1[K];a1[L],b1[L],c2[K],d2[L],e2[L],)"
    R"(f2[K];e2[K],d2[K],c2[J];c2[KL],#a1[L],a1[K],g1[K];f1[K],g1[K],a1[K],f1[K];d2[L],d2[L],d2[L],d2[L],c2[KL],)"
    R"(#a1[L];a1[K],g1[K],f1[J]","c[J],g[J];F-1[K],c[K],c[K],g[K];F-1[K],c[K],G-1[K],d[K];c[J],g[J];F-1[J],c[J];)"
    R"(F-1[J],c[J];#A-1[K],f[K],F-1[K],c[K];c[K],g[K],F-1[K],c[K]"]},{"id":3,"baseBeats":0.25,"scores":["c2[KL],)"
    R"(#a1[L],a1[K],g1[K];f1[K],g1[K],a1[K],f1[K];g1[L],a1[L],#a1[L],g1[L],a1[KL],g1[L];f1[K],e1[K],f1[J];c2[KL],)"
    R"(#a1[L],a1[K],g1[K];f1[K],g1[K],a1[K],f1[K];g1[L],a1[L],#a1[L],g1[L],a1[KL],g1[L];f1[K],e1[K],f1[J]","F-1[L],)"
    R"(c[L],a[L],c[L],F-1[L],c[L],a[L],c[L];F-1[L],c[L],a[L],c[L],F-1[L],c[L],a[L],c[L];c[L],g[L],e1[L],g[L],F-1[L],)"
    R"(c[L],a[L],c[L];c[L],g[L],e1[L],g[L],F-1[L],c[L],a[L],c[L];F-1[L],c[L],a[L],c[L],F-1[L],c[L],a[L],c[L];F-1[L],)"
    R"(c[L],a[L],c[L],F-1[L],c[L],a[L],c[L];c[L],g[L],e1[L],g[L],F-1[L],c[L],a[L],c[L];c[L],g[L],e1[L],g[L],F-1[L],)"
    R"(c[L],a[L],c[L]"]}]})";

// The third entry contains a bare S, an item with neither pitch nor brackets. The measure S,#f[K]
// reaches the three K of its neighbours only if S takes two K, the time of a J, so removing it
// would leave the measure with just one K. The three entries have eight, ten and eight measures.
// In the second, the lower track climbs and falls over six L notes, such as
// B-1[L],#f[L],b[L],#d1[L],b[L],#f[L], where the fourth note is the top.
const std::string_view theWayToGetYou =
    R"({"baseBpm":160,"musics":[{"id":1,"baseBeats":0.25,"scores":["#f1[L],e1[L],#f1[K],#a1[K];#a1[K],b1[L],#d2[L],)"
    R"(e2[K];e2[K],3<e2[L],#f2[L],#g2[L]>,#d2[K];#c2[JK];#d2[L],e2[L],#d2[K],#c2[K];(b1.#d2)[KL],#c2[L],#d2[K];)"
    R"(e2[KL],e2[L],e2[K];(#a1.#c2)[J],#c2[K]","(B-1.#f.#d1)[JK];(#D-1.#A-1.#f)[JK];(E-1.B-1.#g)[JK];)"
    R"((#F-1.#c.#a)[JK];(B-1.#f.#d1)[JK];(#D-1.#A-1.#f)[JK];(E-1.B-1.#g)[JK];(#F-1.#c.#a)[JK]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["#f1[L],#a1[L],#g1[K],#f1[K];#g1[K],#g1[L],#f1[L],#d1[K];#d1[K],e1[K],#a1[L],b1[L];)"
    R"(#c2[J],#c2[K];#d2[L],e2[L],#c2[K],#d2[K];e2[K],e2[K],#d2[K];#d2[L],#c2[L],#d2[K],e2[K];#c2[JK];#d2[KL],b1[L],)"
    R"(#c2[K];b1[K],#c2[L],#d2[L],#c2[K]","B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];)"
    R"(B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];#f[L],#c1[L],#f1[L],#a1[L],#f1[L],#c1[L];B-1[L],#f[L],b[L],#d1[L],b[L],)"
    R"(#f[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];#f[L],#c1[L],#f1[L],#a1[L],#f1[L],)"
    R"(#c1[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["b[K],#a[L],#a[L],#f[K];#f[J],#g[K];#g[KL],#a[L],#g[K];#f[K],#f[J];S,#f[K];#f[KL],#f[L],#f[K];#g[K],)"
    R"(#a[K],#c1[L],b[L];b[JK]","(B-1.#f.#d1)[JK];(#d.#a.#f1)[JK];(e.b.#g1)[JK];(#f.#c1.#a1)[JK];(B-1.#f.#d1)[JK];)"
    R"((#d.#a.#f1)[JK];(e.b.#g1)[JK];(B-1.#f.#d1)[JK]"]}]})";

// Measures are three K long, with eight, six and eight of them. The sharp sign alone separates
// neighbouring chords in the first entry: (G-1.d.#a) is followed by (#G-1.#d.c1). The third entry
// adds a middle track of held JK notes whose letters match the first note of each chord below,
// such as #a over (#A-1.f.d1). The opening measure combines three notations, a triplet,
// #g1[L],(f1~#d1)[L] and f1[K], and still makes 1 + 1 + 1 = 3.
const std::string_view dreamingOfHomeAndMother =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["3<#a1[L],c2[L],d2[L]>,#g1[L],(f1~#d1)[L],f1[K];)"
    R"((#d1.g1)[K],f1[K],d1[K];#d1[L],c1[L],#a[K],3<c1[L],d1[L],#d1[L]>;(#a.d1)[J],d1[K];#d1[KL],d1[L],f1[K];g1[J],)"
    R"(f1[K];(c1.#d1)[K],c1[K],#d1[K];f1[K],f1[J]","(#D-1.#A-1.g)[JK];(G-1.d.#a)[JK];(#G-1.#d.c1)[JK];)"
    R"((#A-1.f.d1)[JK];(#D-1.#A-1.g)[JK];(G-1.d.#a)[JK];(#G-1.#d.c1)[JK];(#A-1.f.d1)[JK]"]},{"id":2,"baseBeats":0.2,)"
    R"("scores":["f1[K],g1[L],f1[L],g1[K];f1[K],g1[K],f1[L],#d1[L];(c1.#d1)[K],d1[K],g1[K];g1[JK];#g1[L],(g1~f1)[L],)"
    R"(f1[K],#d1[K];d1[KL],#d1[L],d1[K]","F-1[K],(#g.c1)[K],(#g.c1)[K];#A-1[K],(f.d1)[K],(f.d1)[K];#d[K],(g.#a)[K],)"
    R"((g.#a)[K];#d[K],(g.#a)[K],(g.#a)[K];F-1[K],(#g.c1)[K],(#g.c1)[K];#A-1[K],(f.d1)[K],(f.d1)[K]"]},{"id":3,)"
    R"("baseBeats":0.2,"scores":["c2[K],#g1[K],g1[L],#g1[L];3<#a1[L],c2[L],d2[L]>,c2[K],d2[K];#d2[L],g2[L],#g2[K],)"
    R"(g2[K];g2[JK];#g2[K],#g2[K],g2[L],f2[L];f2[K],3<#d2[L],f2[L],g2[L]>,c2[L],d2[L];#d2[K],f2[K],#d2[K];3<#d2[L],)"
    R"(f2[L],g2[L]>,#d2[J]","f[JK];#a[JK];#d1[JK];#d1[JK];f[JK];#a[JK];#d1[JK];#d1[JK]","(F-1.c.#g)[JK];)"
    R"((#A-1.f.d1)[JK];(#D-1.#A-1.g)[JK];(#D-1.#A-1.g)[JK];(F-1.c.#g)[JK];(#A-1.f.d1)[JK];(#D-1.#A-1.g)[JK];)"
    R"((#D-1.#A-1.g)[JK]"]}]})";

// Two bare letters fill time without a pitch. In U,f1[L],g1[K],#d1[K] the notes come to 2.5 K, so
// U has to supply the L that completes the three K; in T,d1[K],#d1[K] the notes come to two, so T
// supplies a K. Taking either one out makes its measure too short. The sixteen measures are
// matched by four rounds of the same four JK chords, which makes a lost chord easy to find by
// counting in fours.
const std::string_view thePainter =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"bpm":100,"scores":["c1[KL],d1[L],f1[K];f1[K],f1[L],g1[L],)"
    R"(#g1[K];(#d1.g1)[K],g1[K],#g1[L],f1[L];#d1[JK];#d1[J],g1[K];#g1[K],#a1[K],#g1[L],g1[L];g1[J],#d1[K];#d1[K],)"
    R"(#d1[J];U,f1[L],g1[K],#d1[K];(d1.f1)[K],#d1[K],d1[L],c1[L];b[J],b[K];(#g.c1)[JK];T,d1[K],#d1[K];f1[K],g1[L],)"
    R"(f1[L],#d1[K];d1[L],#d1[L],d1[K],b[K];c1[K],c1[J]","(C-1.G-1.#d)[JK];(F-1.c.#g)[JK];(G-1.d.b)[JK];)"
    R"((C-1.G-1.#d)[JK];(C-1.G-1.#d)[JK];(F-1.c.#g)[JK];(G-1.d.b)[JK];(C-1.G-1.#d)[JK];(C-1.G-1.#d)[JK];)"
    R"((F-1.c.#g)[JK];(G-1.d.b)[JK];(C-1.G-1.#d)[JK];(C-1.G-1.#d)[JK];(F-1.c.#g)[JK];(G-1.d.b)[JK];)"
    R"((C-1.G-1.#d)[JK]"]}]})";

// The whole text uses no sharps, so a sharp sign appearing here would point to a mistaken edit.
// Sixteen measures of three K stand over one held JK note each, which steps down A-1, G-1, F-1,
// E-1 three times; the fourth round ends on A-1 instead of E-1. The ninth measure begins with a
// bare T that takes one K, giving T,f1[K],e1[K] its full three. The baseBeats of 0.125 is the
// smallest value among these songs.
const std::string_view heidenroslein =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.125,"scores":["e1[K],(f1~e1)[L],e1[L],g1[K];g1[L],f1[L],e1[K],)"
    R"(3<f1[L],g1[L],a1[L]>;f1[K],f1[L],g1[L],e1[K];e1[K],e1[J];e1[K],3<a1[L],b1[L],c2[L]>,b1[K];b1[K],d2[K],d2[L],)"
    R"(d2[L];c2[J],d2[K];b1[K],b1[J];T,f1[K],e1[K];d1[KL],c1[L],b[K];a[J],f[K];e[J],e[K];e[K],e[K],a[L],c1[L];3<b[L],)"
    R"(c1[L],d1[L]>,c1[K],d1[L],e1[L];f1[J],3<g1[L],a1[L],b1[L]>;a1[K],a1[J]","A-1[JK];G-1[JK];F-1[JK];E-1[JK];)"
    R"(A-1[JK];G-1[JK];F-1[JK];E-1[JK];A-1[JK];G-1[JK];F-1[JK];E-1[JK];A-1[JK];G-1[JK];F-1[JK];A-1[JK]"]}]})";

// Only the first entry has its own bpm, 80 next to a baseBpm of 90. The entries have eight, ten
// and eight measures of four K. In the second, T,a1[K],g1[J] is 1 + 1 + 2 = 4, so the bare T
// counts as a K. The third packs two triplets into one measure: f1[K], two 3<...> groups, then
// d2[L],c2[L] also make 4, because each group counts as one K and not as the 1.5 that its three L
// notes would suggest.
const std::string_view serenataop15no1 =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"bpm":80,"scores":["f1[K],g1[L],#a1[L],g1[J];a1[K],g1[K],)"
    R"(a1[K],#a1[K];#a1[K],c2[K],#a1[K],a1[K];g1[K],f1[K],g1[J];f1[K],g1[K],f1[K],d1[K];d1[KL],c1[L],3<c1[L],d1[L],)"
    R"(e1[L]>,d1[K];d1[KL],e1[L],f1[K],a1[K];g1[K],a1[K],g1[J]","F-1[J],c[J];d[J],a[J];#A-1[J],f[J];c[J],g[J];F-1[J],)"
    R"(c[J];d[J],a[J];#A-1[J],f[J];c[J],g[J]"]},{"id":2,"baseBeats":0.2,"scores":["c2[L],d2[L],c2[K],#a1[L],c2[L],)"
    R"(#a1[K];#a1[KL],a1[L],a1[K],f1[K];g1[KL],a1[L],e1[K],d1[K];c1[J],c1[J];c1[L],d1[L],d1[L],c1[L],d1[K],c1[K];)"
    R"(d1[L],c1[L],c1[K],e1[K],d1[K];e1[K],f1[K],a1[K],c2[L],d2[L];c2[J],c2[J];T,a1[K],g1[J];f1[L],e1[L],d1[K],f1[K],)"
    R"(f1[K]","F-1[J],c[J];#A-1[J],f[J];c[J],g[J];F-1[J],c[J];F-1[J],c[J];#A-1[J],f[J];c[J],g[J];F-1[J],c[J];F-1[J],)"
    R"(c[J];#A-1[J],f[J]"]},{"id":3,"baseBeats":0.2,"scores":["a1[K],3<c2[L],d2[L],e2[L]>,#a1[K],g1[K];f1[K],3<g1[L],)"
    R"(a1[L],#a1[L]>,3<a1[L],#a1[L],c2[L]>,d2[L],c2[L];c2[KL],f2[L],a2[KL],#a2[L];g2[KL],f2[L],e2[J];d2[K],d2[K],)"
    R"(e2[J];d2[KL],e2[L],d2[KL],c2[L];c2[L],e2[L],c2[K],#a1[K],#a1[K];c2[KL],d2[L],f2[J]","d[L],a[L],d1[L],f1[L],)"
    R"(d1[L],a[L],d[L],a[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];F-1[L],c[L],f[L],a[L],f[L],c[L],F-1[L],)"
    R"(c[L];c[L],g[L],c1[L],e1[L],c1[L],g[L],c[L],g[L];d[L],a[L],d1[L],f1[L],d1[L],a[L],d[L],a[L];#A-1[L],f[L],#a[L],)"
    R"(d1[L],#a[L],f[L],#A-1[L],f[L];F-1[L],c[L],f[L],a[L],f[L],c[L],F-1[L],c[L];F-1[L],c[L],f[L],a[L],f[L],c[L],)"
    R"(F-1[L],c[L]"]}]})";

const std::string_view simplegifts =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"scores":["c1[L],#d1[L],#a[L],c1[L],f1[K],g1[K];#g1[L],)"
    R"(#g1[L],#a1[L],#g1[L],g1[K],f1[K];3<#d1[L],f1[L],g1[L]>,f1[L],g1[L],#d1[J];d1[K],f1[K],f1[J];#d1[KL],g1[L],)"
    R"(#g1[KL],g1[L];#g1[L],g1[L],#d1[K],c1[K],d1[K];#d1[K],g1[K],#d1[K],d1[K];(#a.d1)[I]","(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L]"]},{"id":2,"baseBeats":0.3,)"
    R"("scores":["g1[K],f1[K],#d1[J];f1[K],g1[K],#g1[J];b1[K],c2[K],#d2[J];#d2[K],f2[K],#d2[J];(c2.#d2)[K],f2[K],)"
    R"(f2[K],#d2[L],f2[L];f2[K],#d2[K],f2[K],f2[L],#d2[L];d2[K],c2[K],d2[K],#d2[L],f2[L];(c2.#d2)[K],f2[K],#d2[J]",)"
    R"("c[I];F-1[I];G-1[I];c[I];c[I];F-1[I];G-1[I];c[I]"]},{"id":3,"baseBeats":0.3,"scores":["#d1[KL],c1[L],d1[KL],)"
    R"(f1[L];f1[K],g1[K],g1[K],f1[K];(#d1.g1)[KL],#g1[L],f1[KL],#d1[L];#d1[I];(c1.#d1)[K],f1[K],g1[K],f1[K];f1[K],)"
    R"(d1[K],c1[K],d1[L],#d1[L];d1[KL],#d1[L],f1[K],#g1[K];g1[J],c2[J]","c[J],g[J];F-1[J],c[J];G-1[J],d[J];c[J],g[J];)"
    R"(c[J],g[J];F-1[J],c[J];G-1[J],d[J];c[J],g[J]"]}]})";

// One long entry of sixteen measures of four K. The lower track plays eight L notes per measure
// that rise through the chord and come back, for example c, g, c1, #d1, c1, g, c, g. These figures
// follow a cycle of four, except that the last measure repeats the #d figure where #A-1 would be
// due, under the closing (g1.#a1)[J],#d2[J]. Triplets take one K of the sum, so #g1[L],#a1[L], a
// triplet, g1[L],#d1[L] and g1[K] fill their measure.
const std::string_view marchemilitaire =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[K],#g1[K],#g1[K],g1[L],#a1[L];#g1[L],#a1[L],)"
    R"(3<#g1[L],#a1[L],c2[L]>,g1[L],#d1[L],g1[K];g1[K],#g1[K],f1[J];f1[KL],#g1[L],#a1[J];c2[K],#a1[K],c2[K],#a1[K];)"
    R"(c2[L],#a1[L],g1[K],#g1[K],#a1[K];#a1[L],#g1[L],f1[K],#g1[K],#a1[K];#a1[K],d2[K],d2[J];c2[K],d2[L],d2[L],c2[J];)"
    R"(c2[K],3<d2[L],#d2[L],f2[L]>,c2[K],#d2[L],f2[L];#d2[L],d2[L],c2[K],#a1[K],g1[K];f1[K],g1[K],f1[J];g1[K],#d1[K],)"
    R"(c1[K],d1[K];#d1[K],d1[K],#d1[J];#d1[KL],d1[L],f1[KL],#g1[L];(g1.#a1)[J],#d2[J]","c[L],g[L],c1[L],#d1[L],c1[L],)"
    R"(g[L],c[L],g[L];#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],)"
    R"(#d[L],#a[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];c[L],g[L],c1[L],#d1[L],c1[L],g[L],c[L],g[L];)"
    R"(#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],#d[L],#a[L];#A-1[L],)"
    R"(f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];c[L],g[L],c1[L],#d1[L],c1[L],g[L],c[L],g[L];#G-1[L],#d[L],#g[L],)"
    R"(c1[L],#g[L],#d[L],#G-1[L],#d[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],#d[L],#a[L];#A-1[L],f[L],#a[L],d1[L],)"
    R"(#a[L],f[L],#A-1[L],f[L];c[L],g[L],c1[L],#d1[L],c1[L],g[L],c[L],g[L];#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],)"
    R"(#G-1[L],#d[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],#d[L],#a[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],#d[L],)"
    R"(#a[L]"]}]})";

// Twelve measures of three K, with the lower track alternating a note and its octave in six L
// steps. The four-measure pattern G-1, #d, #A-1, f runs twice; in its third round #A-1 is held for
// two measures in place of the move to f. The final f[JK] fills a whole measure in the first
// track, so the six L notes below it have to stay for both tracks to end together.
const std::string_view tornaasurriento =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[J],f1[K];#d1[K],d1[K],c1[K];#a[KL],#d1[L],)"
    R"(3<f1[L],g1[L],a1[L]>;f1[K],f1[J];g1[J],#d1[K];#d1[KL],d1[L],c1[K];d1[K],c1[K],d1[L],d1[L];c1[J],c1[K];d1[KL],)"
    R"(c1[L],#a[K];#a[KL],a[L],f[K];f[L],f[L],f[K],f[K];f[JK]","G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];#d[L],#d1[L],)"
    R"(#d[L],#d1[L],#d[L],#d1[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];f[L],f1[L],f[L],f1[L],f[L],f1[L];G-1[L],)"
    R"(g[L],G-1[L],g[L],G-1[L],g[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];)"
    R"(f[L],f1[L],f[L],f1[L],f[L],f1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L]"]}]})";

// Twelve measures of four K, with eight L chords in each measure of the lower track. The chords
// (f.c1), (#A-1.f), (c.g) and (f.c1) form a round of four that is played three times. Because each
// round ends and begins with the same chord, (f.c1) appears sixteen times in a row at the joins,
// which is two measures and not a duplicated one. The semicolon in the middle is the only thing
// that marks the boundary.
const std::string_view bolero =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.2,"scores":["#g1[KL],f1[L],#d1[KL],#c1[L];#c1[L],f1[L],#d1[L],)"
    R"(g1[L],3<#d1[L],f1[L],g1[L]>,#c1[K];c1[K],e1[K],f1[K],g1[L],#g1[L];#g1[J],#g1[J];#g1[L],#a1[L],g1[L],#g1[L],)"
    R"(#a1[K],#d2[K];f2[KL],#c2[L],#a1[K],#g1[K];3<g1[L],#g1[L],#a1[L]>,#g1[K],#a1[K],#g1[L],f1[L];(#c1.f1)[J],f1[J];)"
    R"(f1[K],#d1[K],c1[K],c1[K];(#a.#c1)[KL],c1[L],c1[K],#c1[K];e1[KL],f1[L],g1[K],f1[K];f1[K],#c1[K],f1[J]",)"
    R"("(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L];(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],)"
    R"((f.c1)[L];(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L];(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],)"
    R"((f.c1)[L],(f.c1)[L],(f.c1)[L];(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L];)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],)"
    R"((f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L]"]}]})";

// Entries of six, eight and six measures, each measure three K long. The outer entries move in
// octave steps of L notes below, while the middle one holds a single JK note per measure, so
// #d[JK] takes the time of six L notes. The register suffix needs care in the first entry, where
// the pairs are #D-1 with #d and C-1 with c. In its third measure #d1[K],(d1~c1)[L],f1[L] and a
// triplet make 1 + 0.5 + 0.5 + 1 = 3.
const std::string_view canzonetta =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#d1[KL],f1[L],f1[K];g1[J],f1[K];#d1[K],(d1~c1)[L],)"
    R"(f1[L],3<g1[L],#g1[L],#a1[L]>;f1[JK];(c1.#d1)[J],f1[K];(#d1.g1)[K],f1[K],g1[K]","#D-1[L],#d[L],#D-1[L],#d[L],)"
    R"(#D-1[L],#d[L];C-1[L],c[L],C-1[L],c[L],C-1[L],c[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L];#D-1[L],#d[L],#D-1[L],#d[L],#D-1[L],#d[L];C-1[L],c[L],C-1[L],c[L],C-1[L],c[L]"]},)"
    R"({"id":2,"baseBeats":0.25,"scores":["g1[J],f1[K];(c1.#d1)[KL],f1[L],f1[K];f1[K],g1[L],d1[L],c1[K];#a[JK];#a[K],)"
    R"(#a[L],c1[L],#a[K];c1[K],d1[L],#d1[L],c1[K];#a[J],#a[K];#a[K],#a[J]","#d[JK];#G-1[JK];#A-1[JK];#d[JK];#d[JK];)"
    R"(#G-1[JK];#A-1[JK];#d[JK]"]},{"id":3,"baseBeats":0.25,"scores":["#d1[J],g1[K];#g1[J],f1[K];#d1[K],d1[K],d1[K];)"
    R"((#a.d1)[J],d1[K];#d1[K],g1[L],#d1[L],3<f1[L],g1[L],#g1[L]>;#d1[L],d1[L],#a[K],#a[K]","#d[L],#d1[L],#d[L],)"
    R"(#d1[L],#d[L],#d1[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#A-1[L],)"
    R"(#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],)"
    R"(#d1[L]"]}]})";

// Measures are two K long, with eight, eight and ten of them. The first and third entries use both
// #A-1 and A-1 in the lower track, sometimes a measure apart, so a dropped sharp gives another
// valid note and no syntax error. The second entry places a low K note before a K chord, as in
// G-1[K],(#a.d1)[K]. The third has one J note per measure, and its last two are both F-1, so that
// pair is not a repeated measure to be merged.
const std::string_view champagneBridge =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#a1[K],a1[L],c2[L];c2[KL],d2[L];e2[L],f2[L],)"
    R"(3<g2[L],a2[L],#a2[L]>;f2[K],f2[K];f2[L],g2[L],a2[K];g2[L],a2[L],#a2[L],#a2[L];a2[K],#a2[L],a2[L];a2[J]",)"
    R"("#A-1[K],f[K];c[K],g[K];A-1[K],e[K];d[K],a[K];#A-1[K],f[K];c[K],g[K];A-1[K],e[K];d[K],a[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["g1[KL],#a1[L];c2[KL],f2[L];f2[K],e2[K];(d2.f2)[J];g2[K],#a2[K];g2[K],(#a2~a2)[L],)"
    R"(#a2[L];a2[L],f2[L],g2[K];a2[K],a2[K]","G-1[K],(#a.d1)[K];c[K],(e.g)[K];F-1[K],(a.c1)[K];F-1[K],(a.c1)[K];)"
    R"(G-1[K],(#a.d1)[K];c[K],(e.g)[K];F-1[K],(a.c1)[K];F-1[K],(a.c1)[K]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["a1[L],g1[L],e1[L],g1[L];a1[KL],f1[L];f1[L],f1[L],d1[L],c1[L];(a.c1)[K],c1[K];c1[L],d1[L],c1[K];)"
    R"((a.c1)[K],c1[K];d1[K],e1[K];e1[J];f1[KL],e1[L];f1[L],a1[L],f1[K]","F-1[J];A-1[J];#A-1[J];c[J];F-1[J];A-1[J];)"
    R"(#A-1[J];c[J];F-1[J];F-1[J]"]}]})";

const std::string_view danceOfTheHours =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.15,"scores":["#d1[K],f1[K],#d1[K],#c1[K];#c1[L],#a[L],#c1[K],)"
    R"(#d1[K],f1[K];g1[L],(g1~f1)[L],#g1[K],g1[L],g1[L],f1[K];#d1[KL],c1[L],c1[J];c1[L],#c1[L],c1[K],#a[K],#g[K];)"
    R"(#g[L],#a[L],#c1[K],#d1[K],f1[K];g1[L],c2[L],#c2[L],#a1[L],c2[K],#c2[K];c2[K],#a1[K],#g1[J]","(#G-1.#d.c1)[I];)"
    R"((#c.#g.f1)[I];(#d.#a.g1)[I];(#G-1.#d.c1)[I];(#G-1.#d.c1)[I];(#c.#g.f1)[I];(#d.#a.g1)[I];(#G-1.#d.c1)[I]"]},)"
    R"({"id":2,"baseBeats":0.15,"scores":["#c1[KL],#d1[L],#c1[KL],c1[L];#a[K],c1[L],#c1[L],c1[J];c1[L],#c1[L],#d1[K],)"
    R"(f1[L],#g1[L],3<#a1[L],c2[L],#c2[L]>;(#g1.c2)[K],#c2[K],c2[J];#c2[L],c2[L],#a1[L],g1[L],#g1[K],g1[K];g1[K],)"
    R"(f1[L],#g1[L],c2[J];c2[L],#c2[L],c2[K],#c2[L],#c2[L],#c2[K];c2[K],#a1[K],#g1[J]","#A-1[L],#a[L],#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L];#D-1[L],#d[L],#D-1[L],#d[L],#D-1[L],#d[L],#D-1[L],#d[L];#G-1[L],#g[L],#G-1[L],)"
    R"(#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#D-1[L],#d[L],#D-1[L],#d[L],#D-1[L],#d[L],#D-1[L],#d[L];#G-1[L],)"
    R"(#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L]"]},)"
    R"({"id":3,"baseBeats":0.15,"scores":["#g[KL],#a[L],#g[KL],g[L];g[L],#a[L],#g[K],#g[K],#a[K];3<c1[L],#c1[L],)"
    R"(#d1[L]>,#c1[K],#d1[K],#c1[L],#d1[L];f1[K],#d1[K],f1[J];f1[L],#d1[L],f1[K],g1[L],f1[L],g1[K];(#d1.g1)[K],)"
    R"(#c1[K],#g[K],#a[K];c1[L],#a[L],#g[K],#a[L],g[L],#g[K];#g[J],#g[J]","(#c.#g.f1)[I];(#d.#a.g1)[I];(c.g.#d1)[I];)"
    R"((F-1.c.#g)[I];(#c.#g.f1)[I];(#d.#a.g1)[I];(c.g.#d1)[I];(#G-1.#d.c1)[I]"]}]})";

const std::string_view defendOfYellowRiver =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["#c1[K],e1[K],a1[J];a1[L],b1[L],d2[K],3<#c2[L],)"
    R"(d2[L],e2[L]>,#c2[K];#c2[L],a1[L],b1[K],a1[K],#f1[K];#g1[K],e1[K],e1[J];#f1[K],#g1[K],a1[J];a1[L],d2[L],#c2[K],)"
    R"(a1[L],a1[L],#g1[K];a1[KL],a1[L],b1[K],#c2[K];b1[K],#c2[K],b1[J]","#f[I];d[I];A-1[I];e[I];#f[I];d[I];A-1[I];)"
    R"(e[I]"]},{"id":2,"baseBeats":0.2,"scores":["#f1[KL],e1[L],#f1[KL],#g1[L];a1[L],#f1[L],#f1[K],#g1[K],#f1[K];)"
    R"(e1[K],#f1[K],e1[K],#g1[K];#g1[K],e1[K],e1[J];#f1[KL],d1[L],#c1[K],d1[K];d1[L],#c1[L],b[L],#c1[L],b[K],b[K];)"
    R"(a[KL],#g[L],#f[KL],a[L];#g[J],#g[J]","#F-1[L],#c[L],#f[L],a[L],#f[L],#c[L],#F-1[L],#c[L];D-1[L],A-1[L],d[L],)"
    R"(#f[L],d[L],A-1[L],D-1[L],A-1[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L],A-1[L],e[L];E-1[L],B-1[L],e[L],#g[L],e[L],)"
    R"(B-1[L],E-1[L],B-1[L];#F-1[L],#c[L],#f[L],a[L],#f[L],#c[L],#F-1[L],#c[L];D-1[L],A-1[L],d[L],#f[L],d[L],A-1[L],)"
    R"(D-1[L],A-1[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L],A-1[L],e[L];E-1[L],B-1[L],e[L],#g[L],e[L],B-1[L],E-1[L],)"
    R"(B-1[L]"]},{"id":3,"baseBeats":0.2,"scores":["(#f.a)[K],#g[K],#f[K],3<e[L],#f[L],#g[L]>;#f[K],#g[L],#g[L],)"
    R"(#g[J];a[KL],#g[L],#g[KL],a[L];b[K],d1[K],e1[J];e1[L],#f1[L],#g1[L],e1[L],3<d1[L],e1[L],#f1[L]>,e1[K];#f1[KL],)"
    R"(e1[L],d1[K],e1[K];#f1[KL],d1[L],#f1[K],#g1[K];a1[J],a1[J]","a[I];#f[I];d1[I];e[I];a[I];#f[I];d1[I];a[I]",)"
    R"("A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L];#F-1[L],#c[L],a[L],#c[L],#F-1[L],#c[L],a[L],#c[L];D-1[L],)"
    R"(A-1[L],#f[L],A-1[L],D-1[L],A-1[L],#f[L],A-1[L];E-1[L],B-1[L],#g[L],B-1[L],E-1[L],B-1[L],#g[L],B-1[L];A-1[L],)"
    R"(e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L];#F-1[L],#c[L],a[L],#c[L],#F-1[L],#c[L],a[L],#c[L];D-1[L],A-1[L],)"
    R"(#f[L],A-1[L],D-1[L],A-1[L],#f[L],A-1[L];A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L]"]}]})";

// Sixteen measures of three K. The lower track steps between a note and its octave, and its roots
// d, G-1, c, F-1 repeat every four measures; the final round ends on d instead of F-1. The first
// track climbs from the #a register up to #a2, crossing the 1 and 2 suffixes, so a missing digit
// would drop a note by one or more octaves and still be well formed. In e2[KL],(f2~e2)[L],g2[K]
// the tilde pair supplies the half K that completes the third beat's run to three.
const std::string_view elvesOfNight =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["(#a.d1)[J],c1[K];#a[K],a[K],#a[K];c1[L],e1[L],)"
    R"(g1[K],f1[K];f1[JK];f1[K],e1[K],e1[L],f1[L];g1[L],a1[L],c2[K],e2[K];e2[K],f2[K],g2[K];f2[J],f2[K];f2[K],e2[K],)"
    R"(g2[L],g2[L];g2[K],3<g2[L],a2[L],#a2[L]>,f2[K];e2[KL],(f2~e2)[L],g2[K];(d2.f2)[JK];(d2.f2)[K],d2[K],#a1[K];)"
    R"(#a1[K],c2[K],#a1[L],c2[L];c2[K],#a1[K],c2[K];d2[JK]","d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],)"
    R"(g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];d[L],d1[L],d[L],d1[L],)"
    R"(d[L],d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L];F-1[L],f[L],F-1[L],f[L],)"
    R"(F-1[L],f[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],)"
    R"(c1[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],)"
    R"(g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L]"]}]})";

// The first entry has a bpm of 130 next to a baseBpm of 110 and only six measures; the other two
// have eight measures and no bpm of their own. All measures are four K long. The lower track
// changes from L figures that return to a middle note, #F-1, #c, #a, #c, to root and fifth in J
// notes, and then to octave steps. Triplets reach up to #c3 and #d3, so suffix 3 is in use and
// must be accepted by whatever reads the pitches.
const std::string_view forestPolka =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.2,"bpm":130,"scores":["#c2[KL],#d2[L],#f2[KL],f2[L];)"
    R"((#d2.#f2)[K],#a2[K],f2[J];#f2[K],#g2[K],3<#a2[L],b2[L],#c3[L]>,#g2[L],#a2[L];(f2.#g2)[J],#g2[J];#f2[L],#g2[L],)"
    R"(#a2[K],b2[L],b2[L],b2[K];b2[K],(#a2~#g2)[L],b2[L],#a2[J]","#F-1[L],#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],)"
    R"(#c[L];B-1[L],#f[L],#d1[L],#f[L],B-1[L],#f[L],#d1[L],#f[L];#F-1[L],#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];)"
    R"(#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#F-1[L],#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];B-1[L],)"
    R"(#f[L],#d1[L],#f[L],B-1[L],#f[L],#d1[L],#f[L]"]},{"id":2,"baseBeats":0.2,"scores":["#f1[L],#a1[L],b1[L],#g1[L],)"
    R"(#f1[K],#g1[K];#g1[L],b1[L],#c2[L],b1[L],#d2[K],#f2[K];f2[K],#f2[K],#f2[K],#g2[L],f2[L];(b1.#d2)[K],f2[K],)"
    R"(#f2[J];#f2[K],#g2[K],b2[K],b2[L],b2[L];#g2[L],#f2[L],#g2[L],#a2[L],3<b2[L],#c3[L],#d3[L]>,b2[K];#a2[KL],b2[L],)"
    R"(#a2[KL],#g2[L];#a2[K],3<#g2[L],#a2[L],b2[L]>,#a2[J]","B-1[J],#f[J];#c[J],#g[J];#A-1[J],f[J];#d[J],#a[J];)"
    R"(B-1[J],#f[J];#c[J],#g[J];#A-1[J],f[J];#d[J],#a[J]"]},{"id":3,"baseBeats":0.2,"scores":["b1[K],#d2[K],f2[J];)"
    R"(f2[K],#f2[K],f2[K],#f2[K];f2[KL],#d2[L],f2[KL],#g2[L];#a2[KL],#g2[L],#f2[J];#f2[KL],#g2[L],#g2[KL],#a2[L];)"
    R"(#g2[L],#a2[L],3<#a2[L],b2[L],#c3[L]>,#g2[K],#a2[K];#a2[K],(b2~#a2)[L],b2[L],#g2[J];#a2[I]","B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#A-1[L],#a[L],#A-1[L],)"
    R"(#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];B-1[L],b[L],B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#A-1[L],#a[L],#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L];#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L]"]}]})";

// The short M notes are half of an L, as the two-K measures show: e1[K],e1[L],g1[M],a1[M] is 1 +
// 0.5 + 0.25 + 0.25 = 2. All three entries share one tune of twelve measures; the first and third
// write it identically and the second puts it an octave higher, so c2 becomes c3. The lower tracks
// keep the same roots and split them differently: c[J] in the first becomes c[L],c1[L] twice in
// the second and (c.g)[L] four times in the third. A change of root belongs in all three.
const std::string_view jasmine =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"scores":["e1[K],e1[L],g1[M],a1[M];c2[L],c2[M],a1[M],g1[L],)"
    R"(g1[M],a1[M];g1[J];e1[K],e1[L],g1[M],a1[M];c2[L],c2[M],a1[M],g1[L],g1[M],a1[M];g1[J];g1[K],g1[K];g1[L],e1[M],)"
    R"(g1[M],a1[K];g1[J];e1[L],d1[M],e1[M],g1[L],e1[M],d1[M];c1[K],c1[L],d1[M],c1[M];c1[J]","c[J];A-1[K],c[K];c[J];)"
    R"(c[J];A-1[K],c[K];c[J];c[J];c[K],F-1[K];c[J];c[K],G-1[K];A-1[K],G-1[K];c[J]"]},{"id":2,"baseBeats":0.25,)"
    R"("scores":["e2[K],e2[L],g2[M],a2[M];c3[L],c3[M],a2[M],g2[L],g2[M],a2[M];g2[J];e2[K],e2[L],g2[M],a2[M];c3[L],)"
    R"(c3[M],a2[M],g2[L],g2[M],a2[M];g2[J];g2[K],g2[K];g2[L],e2[M],g2[M],a2[K];g2[J];e2[L],d2[M],e2[M],g2[L],e2[M],)"
    R"(d2[M];c2[K],c2[L],d2[M],c2[M];c2[J]","c[L],c1[L],c[L],c1[L];A-1[L],a[L],c[L],c1[L];c[L],c1[L],c[L],c1[L];c[L],)"
    R"(c1[L],c[L],c1[L];A-1[L],a[L],c[L],c1[L];c[L],c1[L],c[L],c1[L];c[L],c1[L],c[L],c1[L];c[L],c1[L],F-1[L],f[L];)"
    R"(c[L],c1[L],c[L],c1[L];c[L],c1[L],G-1[L],g[L];A-1[L],a[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["e1[K],e1[L],g1[M],a1[M];c2[L],c2[M],a1[M],g1[L],g1[M],a1[M];g1[J];e1[K],e1[L],)"
    R"(g1[M],a1[M];c2[L],c2[M],a1[M],g1[L],g1[M],a1[M];g1[J];g1[K],g1[K];g1[L],e1[M],g1[M],a1[K];g1[J];e1[L],d1[M],)"
    R"(e1[M],g1[L],e1[M],d1[M];c1[K],c1[L],d1[M],c1[M];c1[J]","(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(A-1.e)[L],)"
    R"((A-1.e)[L],(c.g)[L],(c.g)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];)"
    R"((A-1.e)[L],(A-1.e)[L],(c.g)[L],(c.g)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L];(c.g)[L],(c.g)[L],(F-1.c)[L],(F-1.c)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(c.g)[L],(c.g)[L],)"
    R"((G-1.d)[L],(G-1.d)[L];(A-1.e)[L],(A-1.e)[L],(G-1.d)[L],(G-1.d)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L]"]}]})";

}  // namespace keyfall::songsheet::sheets
