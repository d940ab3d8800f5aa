/*
 * Holds song scores as compile-time text: each constant is one JSON document with a tempo, a list
 * of sections and, per section, parallel note tracks written in a compact notation. The data flows
 * one way, out of these constants to whatever parses them; they are independent of each other and
 * share no state. Inside a section every track has the same number of semicolon-separated bars,
 * and all bars of one sheet add up to the same length. An edit to one track therefore usually
 * needs a matching edit in its neighbours.
 */
#include "songsheet/song_data_sheets.h"

namespace keyfall::songsheet::sheets {

const std::string_view jsonDanceOfReed =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.2,"scores":["#f1[L],#g1[L],b1[L],#a1[L],#g1[K],#a1[K];#a1[KL],)"
    R"(b1[L],#c2[KL],b1[L];b1[K],#c2[K],b1[K],#a1[L],b1[L];(#a1.#c2)[J],#c2[J];#c2[K],b1[K],#a1[K],#d2[L],#c2[L];)"
    R"(#c2[L],#g1[L],3<#c2[L],#d2[L],f2[L]>,f2[L],#d2[L],#c2[K];b1[K],#g1[K],b1[K],#f1[K];f1[J],f1[J]","#F-1[L],)"
    R"(#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];)"
    R"(B-1[L],b[L],B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#F-1[L],)"
    R"(#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];)"
    R"(B-1[L],b[L],B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L]"]},)"
    R"({"id":2,"baseBeats":0.25,"scores":["#f1[L],#f1[L],#c1[K],#c1[K],#d1[K];#c1[K],#c1[K],f1[K],#d1[L],f1[L];)"
    R"(#d1[K],#c1[K],#d1[K],#c1[K];#d1[J],#d1[J];#c1[KL],#d1[L],#f1[KL],#g1[L];#g1[K],#f1[K],f1[K],#d1[L],f1[L];)"
    R"(#d1[K],#c1[K],#d1[K],#d1[L],(#c1~b)[L];(b.#d1)[J],#d1[J];#c1[K],#c1[K],#c1[J];#c1[K],#d1[K],f1[K],#g1[K]",)"
    R"("(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L];(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],)"
    R"((#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#f.#c1)[L],)"
    R"((#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L];(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L]"]},{"id":3,"baseBeats":0.2,"bpm":130,)"
    R"("scores":["#a1[K],#c2[K],f2[K],#d2[K];f2[K],(#d2~#c2)[L],#d2[L],f2[J];#f2[L],#d2[L],3<#d2[L],f2[L],#f2[L]>,)"
    R"(#c2[K],f2[K];(#d2.#f2)[KL],f2[L],#f2[J];#f2[L],#f2[L],#f2[K],#g2[K],#f2[K];#g2[K],#a2[L],#g2[L],#f2[J];#f2[K],)"
    R"(#a2[K],#g2[J];#f2[J],#f2[J];#f2[L],f2[L],#d2[L],#d2[L],#f2[K],f2[K];#f2[L],f2[L],#f2[L],#c2[L],#a1[K],#g1[K]",)"
    R"("#f[I];#c[I];#d[I];B-1[I];#f[I];#c[I];#d[I];B-1[I];#f[I];#f[I]"]}],"audition":{"start":[0,0],"end":[1,2]}})";

// A group such as 3<a1[L],#a1[L],c2[L]> squeezes three L notes into the time of one K, so it
// counts 2 and not 3. In section 2 the bar c2[L],c2[L],d2[K],d2[L],#a1[L],3<...> gives 1+1+2+1+1+2
// = 8. Counting the group as 3 would make the bar look one too long and invite a wrong correction.
// The sections have 10, 8 and 10 bars, and each backing track matches its melody's count.
const std::string_view jsonBluestone =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["a1[L],c2[L],#a1[K],a1[L],#a1[L],a1[K];#a1[KL],)"
    R"(a1[L],e1[K],g1[K];(e1.g1)[KL],a1[L],c2[K],d2[K];c2[KL],#a1[L],a1[J];a1[K],#a1[K],g1[K],#a1[L],a1[L];#a1[KL],)"
    R"(c2[L],#a1[K],c2[K];(a1.c2)[K],e2[K],d2[K],#a1[L],a1[L];a1[I];a1[K],#a1[K],c2[K],d2[L],#a1[L];#a1[L],g1[L],)"
    R"(a1[K],f1[K],g1[K]","F-1[I];#A-1[I];c[I];F-1[I];F-1[I];#A-1[I];c[I];F-1[I];F-1[I];#A-1[I]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["(d1.f1)[K],e1[K],e1[K],f1[K];g1[KL],a1[L],g1[K],e1[K];e1[KL],c1[L],d1[K],c1[K];)"
    R"(d1[J],d1[J];d1[KL],(f1~e1)[L],g1[KL],#a1[L];c2[L],c2[L],d2[K],d2[L],#a1[L],3<a1[L],#a1[L],c2[L]>;a1[L],c2[L],)"
    R"(#a1[K],a1[L],c2[L],d2[K];d2[I]","#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];c[L],g[L],c1[L],e1[L],c1[L],)"
    R"(g[L],c[L],g[L];A-1[L],e[L],a[L],c1[L],a[L],e[L],A-1[L],e[L];d[L],a[L],d1[L],f1[L],d1[L],a[L],d[L],a[L];)"
    R"(#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];c[L],g[L],c1[L],e1[L],c1[L],g[L],c[L],g[L];A-1[L],e[L],a[L],)"
    R"(c1[L],a[L],e[L],A-1[L],e[L];d[L],a[L],d1[L],f1[L],d1[L],a[L],d[L],a[L]"]},{"id":3,"baseBeats":0.25,"bpm":110,)"
    R"("scores":["a1[KL],g1[L],a1[KL],#a1[L];c2[K],#a1[K],c2[K],d2[K];d2[L],c2[L],f2[L],g2[L],f2[K],g2[K];f2[KL],)"
    R"(d2[L],d2[J];c2[L],d2[L],c2[K],d2[L],e2[L],d2[K];c2[K],d2[K],c2[K],d2[K];d2[L],c2[L],d2[K],c2[K],3<d2[L],e2[L],)"
    R"(f2[L]>;d2[K],e2[K],d2[J];c2[L],d2[L],c2[K],a1[L],g1[L],f1[K];f1[L],g1[L],f1[L],d1[L],f1[K],g1[K]","(f.c1)[L],)"
    R"((f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(f.c1)[L],)"
    R"((f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(f.c1)[L],)"
    R"((f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L];(f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L],)"
    R"((f.c1)[L],(f.c1)[L],(f.c1)[L],(f.c1)[L]"]}]})";

// Bars here total 4, half the length used in the two sheets above. The backing figure
// D-1[LM],d[M],a[L],d[L] shows the shortest letter, M, worth half an L: 1.5+0.5+1+1 = 4. Section 2
// repeats the melody with each octave digit raised by one, d2 becoming d3 and #c2 becoming #c3,
// over the same eight backing bars. A change to the tune in one section has to be carried into the
// other by hand to keep them parallel.
const std::string_view jsonHabanera =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["d2[KL],#c2[L];c2[K],c2[K];b1[K],b1[K];#a1[KL],)"
    R"(a1[L];3<g1[L],a1[L],g1[L]>,f1[L],e1[L];f1[L],g1[L],f1[L],e1[L];d1[K],d2[K];d2[J]","D-1[LM],d[M],a[L],d[L];)"
    R"(D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],)"
    R"(d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L]"]},{"id":2,"baseBeats":0.25,"scores":["d3[KL],#c3[L];c3[K],)"
    R"(c3[K];b2[K],b2[K];#a2[KL],a2[L];3<g2[L],a2[L],g2[L]>,f2[L],e2[L];f2[L],g2[L],f2[L],e2[L];d2[K],d3[K];d3[J]",)"
    R"("D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],)"
    R"(a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L];D-1[LM],d[M],a[L],d[L]"]}]})";

// The number of tracks may differ between sections. Section 1 has two, a run of triplet groups
// over long bass notes; section 2 puts a melody in front of the same two, so what was track 0
// becomes track 1. Anything that addresses a track by position must allow for that shift. Each
// triplet bar is four groups of 2, giving 8, and the new melody opens with ST, which fills 6
// before #g1[LM],#g1[M] adds the last 2.
const std::string_view jsonMoonlight =
    R"({"baseBpm":60,"musics":[{"id":1,"baseBeats":0.25,"scores":["3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>,)"
    R"(3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>;3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>,)"
    R"(3<#g[L],#c1[L],e1[L]>;3<a[L],#c1[L],e1[L]>,3<a[L],#c1[L],e1[L]>,3<a[L],d1[L],#f1[L]>,3<a[L],d1[L],#f1[L]>;)"
    R"(3<#g[L],c1[L],#f1[L]>,3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],#d1[L]>,3<#f[L],c1[L],#d1[L]>","(#C-1.#c)[I];)"
    R"((B-1.b)[I];A-1[J],#F-1[J];#G-1[J],#G-1[J]"]},{"id":2,"baseBeats":0.25,"scores":["ST,#g1[LM],#g1[M];#g1[JK],)"
    R"(#g1[LM],#g1[M];#g1[J],a1[J];#g1[J],#f1[J]","3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>,)"
    R"(3<#g[L],#c1[L],e1[L]>;3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],e1[L]>;)"
    R"(3<a[L],#c1[L],e1[L]>,3<a[L],#c1[L],e1[L]>,3<a[L],d1[L],#f1[L]>,3<a[L],d1[L],#f1[L]>;3<#g[L],c1[L],#f1[L]>,)"
    R"(3<#g[L],#c1[L],e1[L]>,3<#g[L],#c1[L],#d1[L]>,3<#f[L],c1[L],#d1[L]>","(#C-1.#c)[I];(B-1.b)[I];A-1[J],#F-1[J];)"
    R"(#G-1[J],#G-1[J]"]}]})";

// Bare letters without brackets take up time but name no note: S is as long as J, T as K and U as
// L, and they also add up when joined. The first bar, ST,c1[L],d1[L], is 4+2+1+1 = 8, and the
// backing fills the same bar with S,c[K],(e.g)[K], or 4+2+2. Without these fillers the upbeat
// would start too early against the backing. Section 3 lifts the section 2 melody by one octave
// digit and gives it a busier accompaniment.
const std::string_view jsonSusana =
    R"({"baseBpm":130,"musics":[{"id":1,"baseBeats":0.25,"scores":["ST,c1[L],d1[L];e1[K],g1[K],g1[KL],a1[L];g1[K],)"
    R"(e1[K],c1[KL],d1[L];e1[K],e1[K],d1[K],c1[K];d1[JK],c1[L],d1[L];e1[K],g1[K],g1[KL],a1[L];g1[K],e1[K],c1[KL],)"
    R"(d1[L];e1[K],e1[K],d1[K],d1[K];c1[JK],T","S,c[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],)"
    R"((e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K],)"
    R"((e.g)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K],)"
    R"((e.g)[K]"]},{"id":2,"baseBeats":0.25,"scores":["f1[J],a1[K],a1[K];g1[K],g1[K],e1[K],c1[K];d1[JK],c1[L],d1[L];)"
    R"(e1[K],g1[K],g1[KL],a1[L];g1[K],e1[K],c1[KL],d1[L];e1[K],e1[K],d1[K],d1[K];c1[JK],T","F-1[K],(a.c1)[K],)"
    R"((a.c1)[K],(a.c1)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],)"
    R"((e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K],)"
    R"((e.g)[K]"]},{"id":3,"baseBeats":0.25,"scores":["f2[J],a2[K],a2[K];g2[K],g2[K],e2[K],c2[K];d2[JK],c2[L],d2[L];)"
    R"(e2[K],g2[K],g2[KL],a2[L];g2[K],e2[K],c2[KL],d2[L];e2[K],e2[K],d2[K],d2[K];c2[JK],T","F-1[L],c[L],a[L],c[L],)"
    R"(F-1[L],c[L],a[L],c[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L];G-1[L],d[L],b[L],d[L],G-1[L],d[L],b[L],d[L];)"
    R"(c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L];G-1[L],d[L],b[L],d[L],)"
    R"(G-1[L],d[L],b[L],d[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L]"]}]})";

// One section of sixteen bars, each worth 4. The backing repeats a four-bar cycle, starting on
// #G-1, #A-1, C-1 and C-1 again, four times over, so a bar added to or removed from the melody
// also breaks the cycle unless the backing changes with it. The bar U,d2[L],#d2[L],f2[L] relies on
// U filling the first 1 of its 4. In (d2~c2)[L] two notes share a single L, so the pair counts 1
// and the bar still totals 4.
const std::string_view jsonSento =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g1[K],#a1[L],#g1[L];#a1[KL],#a1[L];c2[K],d2[K];)"
    R"(#d2[K],#d2[K];#d2[L],(d2~c2)[L],c2[L],d2[L];d2[K],#d2[K];#d2[K],f2[L],f2[L];#d2[K],#d2[K];U,d2[L],#d2[L],)"
    R"(f2[L];f2[L],f2[L],f2[K];#d2[L],d2[L],f2[L],f2[L];#d2[K],#d2[K];#d2[K],c2[K];d2[KL],c2[L];c2[L],#a1[L],#g1[L],)"
    R"(f1[L];g1[J]","#G-1[K],(c1.#d1)[K];#A-1[K],(f.d1)[K];C-1[K],(g.#d1)[K];C-1[K],(g.#d1)[K];#G-1[K],(c1.#d1)[K];)"
    R"(#A-1[K],(f.d1)[K];C-1[K],(g.#d1)[K];C-1[K],(g.#d1)[K];#G-1[K],(c1.#d1)[K];#A-1[K],(f.d1)[K];C-1[K],(g.#d1)[K];)"
    R"(C-1[K],(g.#d1)[K];#G-1[K],(c1.#d1)[K];#A-1[K],(f.d1)[K];C-1[K],(g.#d1)[K];C-1[K],(g.#d1)[K]"]}]})";

// Section 2 is section 1 rotated by two bars: it starts at the third bar and moves the first two
// to the end. The backing is rotated with it, so the bars holding G-1 move from places 7 and 8 to
// 5 and 6 and stay under c2[K],g1[K],c2[J]. Section 3 drops the melody an octave, where g1 becomes
// plain g because the unnumbered lower-case letters sit just below the ones marked 1. Rotating or
// shifting only one track would lose this alignment.
const std::string_view jsonTwoTiger =
    R"({"baseBpm":145,"musics":[{"id":1,"baseBeats":0.25,"scores":["c2[K],d2[K],e2[K],c2[K];c2[K],d2[K],e2[K],c2[K];)"
    R"(e2[K],f2[K],g2[J];e2[K],f2[K],g2[J];g2[L],a2[L],g2[L],f2[L],e2[K],c2[K];g2[L],a2[L],g2[L],f2[L],e2[K],c2[K];)"
    R"(c2[K],g1[K],c2[J];c2[K],g1[K],c2[J]","c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],c[L],g[L],)"
    R"(c[L],g[L];c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],)"
    R"(c[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],G-1[L],g[L],c[L],g[L];c[L],)"
    R"(g[L],c[L],g[L],G-1[L],g[L],c[L],g[L]"]},{"id":2,"baseBeats":0.25,"scores":["e2[K],f2[K],g2[J];e2[K],f2[K],)"
    R"(g2[J];g2[L],a2[L],g2[L],f2[L],e2[K],c2[K];g2[L],a2[L],g2[L],f2[L],e2[K],c2[K];c2[K],g1[K],c2[J];c2[K],g1[K],)"
    R"(c2[J];c2[K],d2[K],e2[K],c2[K];c2[K],d2[K],e2[K],c2[K]","c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L];c[L],g[L],)"
    R"(c[L],g[L],c[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L];)"
    R"(c[L],g[L],c[L],g[L],G-1[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],G-1[L],g[L],c[L],g[L];c[L],g[L],c[L],g[L],c[L],)"
    R"(g[L],c[L],g[L];c[L],g[L],c[L],g[L],c[L],g[L],c[L],g[L]"]},{"id":3,"baseBeats":0.25,"scores":["c1[K],d1[K],)"
    R"(e1[K],c1[K];c1[K],d1[K],e1[K],c1[K];e1[K],f1[K],g1[J];e1[K],f1[K],g1[J];g1[L],a1[L],g1[L],f1[L],e1[K],c1[K];)"
    R"(g1[L],a1[L],g1[L],f1[L],e1[K],c1[K];c1[K],g[K],c1[J];c1[K],g[K],c1[J]","C-1[L],c[L],C-1[L],c[L],C-1[L],c[L],)"
    R"(C-1[L],c[L];C-1[L],c[L],C-1[L],c[L],C-1[L],c[L],C-1[L],c[L];C-1[L],c[L],C-1[L],c[L],C-1[L],c[L],C-1[L],c[L];)"
    R"(C-1[L],c[L],C-1[L],c[L],C-1[L],c[L],C-1[L],c[L];C-1[L],c[L],C-1[L],c[L],C-1[L],c[L],C-1[L],c[L];C-1[L],c[L],)"
    R"(C-1[L],c[L],C-1[L],c[L],C-1[L],c[L];C-1[L],c[L],C-1[L],c[L],G-1[L],g[L],C-1[L],c[L];C-1[L],c[L],C-1[L],c[L],)"
    R"(G-1[L],g[L],C-1[L],c[L]"]}]})";

// The sections have 8, 8 and 6 bars, so a bar index that is valid in the first two can run past
// the end of the third. In section 2 the bar T,#c1[K],b[K],a[K] begins with a silent 2 and still
// totals 8. Note names are letters with an optional # in front, and b is a note of its own, never
// a flat sign: b[KL] is the note b with length 3.
const std::string_view jsonLetItBe =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.25,"scores":["b[KL],g[L],#f[KL],#f[L];a[K],#c1[K],d1[J];d1[L],)"
    R"(b[L],#c1[K],d1[K],e1[K];(d1.#f1)[I];g1[K],b1[K],#c2[K],b1[L],#c2[L];#c2[KL],d2[L],#c2[KL],a1[L];b1[L],a1[L],)"
    R"(g1[L],#f1[L],a1[K],g1[K];#f1[KL],e1[L],d1[J]","G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];A-1[K],(e.#c1)[K],)"
    R"((e.#c1)[K],(e.#c1)[K];B-1[K],(#f.d1)[K],(#f.d1)[K],(#f.d1)[K];B-1[K],(#f.d1)[K],(#f.d1)[K],(#f.d1)[K];G-1[K],)"
    R"((b.d1)[K],(b.d1)[K],(b.d1)[K];A-1[K],(e.#c1)[K],(e.#c1)[K],(e.#c1)[K];B-1[K],(#f.d1)[K],(#f.d1)[K],(#f.d1)[K];)"
    R"(B-1[K],(#f.d1)[K],(#f.d1)[K],(#f.d1)[K]"]},{"id":2,"baseBeats":0.25,"scores":["b[L],#c1[L],d1[L],#c1[L],b[K],)"
    R"(#c1[K];(b.d1)[K],#c1[L],d1[L],e1[J];d1[L],e1[L],#c1[K],b[L],b[L],g[K];a[K],b[K],a[J];T,#c1[K],b[K],a[K];g[L],)"
    R"(#f[L],g[K],a[K],#c1[K];d1[K],d1[L],#c1[L],b[J];#c1[J],#c1[J]","B-1[L],#f[L],b[L],d1[L],b[L],#f[L],B-1[L],)"
    R"(#f[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];d[L],a[L],d1[L],#f1[L],d1[L],a[L],d[L],a[L];A-1[L],e[L],)"
    R"(a[L],#c1[L],a[L],e[L],A-1[L],e[L];B-1[L],#f[L],b[L],d1[L],b[L],#f[L],B-1[L],#f[L];G-1[L],d[L],g[L],b[L],g[L],)"
    R"(d[L],G-1[L],d[L];d[L],a[L],d1[L],#f1[L],d1[L],a[L],d[L],a[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L],A-1[L],e[L]"]},)"
    R"({"id":3,"baseBeats":0.25,"scores":["b[L],b[L],#c1[K],d1[K],b[K];b[K],#c1[L],d1[L],#c1[J];#c1[KL],#a[L],3<a[L],)"
    R"(b[L],#c1[L]>,b[K];(g.b)[KL],b[L],b[J];b[K],#c1[K],d1[K],#c1[L],b[L];b[KL],a[L],3<b[L],#c1[L],d1[L]>,g[K]",)"
    R"("B-1[I];E-1[I];#F-1[I];B-1[I];B-1[I];B-1[I]"]}]})";

// baseBeats is set per section: 0.125 in the first two and 0.25 in the third, while the bars total
// 8 in all three. A bar copied between sections therefore balances on paper but carries a
// different base value, which is easy to overlook. Section 1 has three tracks and the others two.
// Section 2 packs its accompaniment into three-note chords such as (A-1.e.c1)[I], where the dots
// join notes that share one length.
const std::string_view jsonSomeOneLikeYou =
    R"({"baseBpm":180,"musics":[{"id":1,"baseBeats":0.125,"scores":["c1[K],d1[L],e1[L],d1[J];d1[K],c1[K],d1[K],e1[L],)"
    R"(f1[L];g1[L],f1[L],g1[K],a1[L],f1[L],e1[K];e1[K],f1[K],e1[J];e1[L],f1[L],3<f1[L],g1[L],a1[L]>,e1[L],f1[L],)"
    R"(g1[K];f1[L],e1[L],d1[L],c1[L],e1[K],f1[K]","a[I];d1[I];g[I];c1[I];a[I];d1[I]","A-1[L],a[L],A-1[L],a[L],A-1[L],)"
    R"(a[L],A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];)"
    R"(c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],)"
    R"(d1[L],d[L],d1[L],d[L],d1[L]"]},{"id":2,"baseBeats":0.125,"scores":["e1[KL],d1[L],e1[KL],d1[L];(b.d1)[KL],)"
    R"(e1[L],c1[KL],b[L];b[L],c1[L],e1[K],d1[L],b[L],e1[K];e1[I];e1[K],c1[K],d1[J];d1[K],a[L],g[L],b[J]",)"
    R"("(A-1.e.c1)[I];(d.a.f1)[I];(G-1.d.b)[I];(c.g.e1)[I];(A-1.e.c1)[I];(d.a.f1)[I]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["(c1.e1)[K],d1[L],c1[L],d1[J];d1[L],c1[L],c1[L],b[L],c1[K],b[K];b[KL],d1[L],f1[K],f1[K];e1[K],f1[K],)"
    R"(g1[J];(f1.a1)[K],b1[K],a1[K],g1[K];a1[K],g1[K],a1[J];g1[K],a1[L],g1[L],f1[J];g1[J],g1[J];a1[K],b1[K],3<c2[L],)"
    R"(d2[L],e2[L]>,b1[K];c2[K],d2[K],c2[J]","A-1[L],e[L],c1[L],e[L],A-1[L],e[L],c1[L],e[L];D-1[L],A-1[L],f[L],)"
    R"(A-1[L],D-1[L],A-1[L],f[L],A-1[L];G-1[L],d[L],b[L],d[L],G-1[L],d[L],b[L],d[L];C-1[L],G-1[L],e[L],G-1[L],C-1[L],)"
    R"(G-1[L],e[L],G-1[L];A-1[L],e[L],c1[L],e[L],A-1[L],e[L],c1[L],e[L];D-1[L],A-1[L],f[L],A-1[L],D-1[L],A-1[L],f[L],)"
    R"(A-1[L];G-1[L],d[L],b[L],d[L],G-1[L],d[L],b[L],d[L];C-1[L],G-1[L],e[L],G-1[L],C-1[L],G-1[L],e[L],G-1[L];A-1[L],)"
    R"(e[L],c1[L],e[L],A-1[L],e[L],c1[L],e[L];A-1[L],e[L],c1[L],e[L],A-1[L],e[L],c1[L],e[L]"]}]})";

// A single section of twenty bars whose backing is the four-bar pattern A-1, d, e, A-1 played five
// times. Since the pattern both ends and begins on A-1, two equal bars meet at each seam; they are
// not an accidental duplicate, and deleting one would shift everything after it. Bar 17,
// TU,b1[L],g1[KL],f1[L], is 3+1+3+1 = 8. The audition range starts and ends with first number 0,
// which fits a sheet with just one section.
const std::string_view jsonDollBearDancing =
    R"({"baseBpm":240,"musics":[{"id":1,"baseBeats":0.25,"scores":["a[KL],b[L],c1[KL],e1[L];f1[K],e1[L],f1[L],e1[J];)"
    R"(3<e1[L],f1[L],g1[L]>,f1[L],#g1[L],f1[J];e1[K],d1[K],c1[J];c1[L],c1[L],d1[K],e1[L],b[L],a[K];a[K],c1[K],e1[K],)"
    R"(g1[K];#g1[L],a1[L],f1[K],#g1[L],f1[L],#g1[K];a1[KL],b1[L],a1[J];a1[L],b1[L],d2[L],d2[L],c2[K],c2[K];d2[L],)"
    R"(d2[L],d2[L],c2[L],b1[K],d2[K];b1[L],c2[L],d2[K],b1[L],c2[L],3<c2[L],d2[L],e2[L]>;c2[KL],d2[L],c2[J];c2[K],)"
    R"(d2[K],d2[K],c2[K];d2[L],d2[L],d2[K],d2[L],d2[L],d2[K];b1[KL],c2[L],d2[KL],d2[L];c2[K],d2[K],c2[J];TU,b1[L],)"
    R"(g1[KL],f1[L];f1[KL],e1[L],f1[KL],d1[L];3<e1[L],f1[L],g1[L]>,c1[K],e1[K],f1[L],#g1[L];a1[J],a1[J]","A-1[L],)"
    R"(a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];e[L],e1[L],e[L],e1[L],)"
    R"(e[L],e1[L],e[L],e1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],)"
    R"(A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];e[L],e1[L],e[L],e1[L],e[L],e1[L],e[L],e1[L];A-1[L],)"
    R"(a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],)"
    R"(d1[L],d[L],d1[L],d[L],d1[L];e[L],e1[L],e[L],e1[L],e[L],e1[L],e[L],e1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],)"
    R"(A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];e[L],)"
    R"(e1[L],e[L],e1[L],e[L],e1[L],e[L],e1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],)"
    R"(a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];e[L],e1[L],e[L],e1[L],e[L],e1[L],)"
    R"(e[L],e1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L]"]}],"audition":{"start":[0,0],"end":[0,3]}})";

// Bars total 6 here, so the chords that fill a whole bar are written [JK], 4+2, as there is no
// single letter for 6. Swapping in [I] would make the backing 8 long and push it out of step with
// the melody from the next bar on. The opening group of section 2, #g1[K],g1[L],f1[L],3<...>, is
// 2+1+1+2 = 6. Both sections have eight bars, with the backing chords in a four-bar cycle played
// twice.
const std::string_view jsonGMinorOrlen =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["f1[K],g1[K],#g1[L],(g1~f1)[L];g1[K],#g1[L],g1[L],)"
    R"(#g1[K];#g1[K],g1[K],f1[L],#g1[L];#g1[K],#g1[J];#g1[J],f1[K];#d1[K],#g1[L],c2[L],#c2[K];(#g1.c2)[K],#a1[K],)"
    R"(c2[L],(#c2~c2)[L];c2[J],c2[K]","(#c.#g.f1)[JK];(#d.#a.g1)[JK];(f.c1.#g1)[JK];(f.c1.#g1)[JK];(#c.#g.f1)[JK];)"
    R"((#d.#a.g1)[JK];(f.c1.#g1)[JK];(f.c1.#g1)[JK]"]},{"id":2,"baseBeats":0.25,"scores":["#g1[K],g1[L],f1[L],)"
    R"(3<#c1[L],#d1[L],f1[L]>;#c1[K],c1[K],f1[L],#g1[L];g1[KL],#g1[L],f1[K];f1[K],f1[J];3<f1[L],g1[L],#g1[L]>,#d1[K],)"
    R"(#c1[L],c1[L];#c1[K],c1[K],#c1[K];e1[K],f1[L],g1[L],g1[K];#g1[JK]","(F-1.c.#g)[JK];(#A-1.f.#c1)[JK];)"
    R"((c.g.e1)[JK];(F-1.c.#g)[JK];(F-1.c.#g)[JK];(#A-1.f.#c1)[JK];(c.g.e1)[JK];(F-1.c.#g)[JK]"]}]})";

// The three sections are variations on one eight-bar tune with bars of 6. Sections 1 and 2 agree
// for six bars and then part: the first ends on a1[JK] over d, the second on g1[JK] over G-1, so
// the close differs in melody and bass together. Section 3 reuses the section 2 melody unchanged
// and splits each held bass note into a bass note and two chords, as G-1[K],(b.d1)[K],(b.d1)[K]. A
// correction to the shared bars belongs in all three places.
const std::string_view minuetInG =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["d2[K],g1[L],a1[L],b1[L],c2[L];d2[K],g1[K],g1[K];)"
    R"(e2[K],c2[L],d2[L],e2[L],#f2[L];g2[K],g1[K],g1[K];c2[K],d2[L],c2[L],b1[L],a1[L];b1[K],c2[L],b1[L],a1[L],g1[L];)"
    R"(#f1[K],g1[L],a1[L],b1[L],g1[L];a1[JK]","G-1[JK];G-1[JK];c[JK];G-1[JK];c[JK];G-1[JK];d[JK];d[JK]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["d2[K],g1[L],a1[L],b1[L],c2[L];d2[K],g1[K],g1[K];e2[K],c2[L],d2[L],e2[L],#f2[L];)"
    R"(g2[K],g1[K],g1[K];c2[K],d2[L],c2[L],b1[L],a1[L];b1[K],c2[L],b1[L],a1[L],g1[L];a1[K],b1[L],a1[L],g1[L],#f1[L];)"
    R"(g1[JK]","G-1[JK];G-1[JK];c[JK];G-1[JK];c[JK];G-1[JK];d[JK];G-1[JK]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["d2[K],g1[L],a1[L],b1[L],c2[L];d2[K],g1[K],g1[K];e2[K],c2[L],d2[L],e2[L],#f2[L];g2[K],g1[K],g1[K];)"
    R"(c2[K],d2[L],c2[L],b1[L],a1[L];b1[K],c2[L],b1[L],a1[L],g1[L];a1[K],b1[L],a1[L],g1[L],#f1[L];g1[JK]","G-1[K],)"
    R"((b.d1)[K],(b.d1)[K];G-1[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K];c[K],)"
    R"((e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K];d[K],(#f.a)[K],(#f.a)[K];G-1[K],(b.d1)[K],(b.d1)[K]"]}]})";

// Each section also carries instruments and alternatives arrays, both with two entries for its two
// tracks. Adding or dropping a track means changing all three arrays so that positions keep
// matching. Most sheets here leave these keys out, so they cannot be counted on to be present. In
// section 2 the backing bar (G-1.d)[K],ST sounds for 2 and stays silent for 6; without the
// trailing ST the bar would be only 2 long against a melody bar of 8.
const std::string_view scottishDance =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.25,"scores":["g[L],#a[L],c1[L],a[L],#a[K],c1[K];#a[KL],a[L],)"
    R"(#a[KL],d1[L];(#a.d1)[KL],#d1[L],f1[K],#a1[K];c2[KL],a1[L],a1[J];#a1[L],#a1[L],c2[K],c2[K],c2[K];#a1[L],c2[L],)"
    R"(c2[L],a1[L],#a1[K],3<a1[L],#a1[L],c2[L]>;#a1[KL],a1[L],#a1[K],a1[K];a1[I];T,a1[K],#a1[J];#a1[KL],a1[L],#a1[K],)"
    R"(a1[K]","(G-1.d.#a)[I];(#D-1.#A-1.g)[I];(#A-1.f.d1)[I];(F-1.c.a)[I];(G-1.d.#a)[I];(#D-1.#A-1.g)[I];)"
    R"((#A-1.f.d1)[I];(F-1.c.a)[I];(G-1.d.#a)[I];(#D-1.#A-1.g)[I]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":2,"baseBeats":0.25,"scores":["#a[K],c1[K],#a[K],g[L],g[L];g[L],g[L],#d[K],f[K],)"
    R"(d[K];d[K],d[K],d[K],d[K];d[K],d[K],d[J];d[KL],f[L],d[KL],d[L];#d[L],d[L],d[K],d[L],d[L],d[K];d[L],#d[L],)"
    R"(3<f[L],g[L],a[L]>,g[K],a[K];g[K],a[K],#a[J]","(G-1.d)[K],ST;(C-1.G-1)[K],ST;(D-1.A-1)[K],ST;(G-1.d)[K],ST;)"
    R"((G-1.d)[K],ST;(C-1.G-1)[K],ST;(D-1.A-1)[K],ST;(G-1.d)[K],ST"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":3,"baseBeats":0.25,"scores":["#a[KL],a[L],g[K],a[K];a[K],f[K],g[J];g[K],a[K],)"
    R"(#a[J];#a[J],#a[J];#a[L],a[L],#a[K],g[L],a[L],#a[K];a[K],#a[L],#a[L],c1[J];#a[KL],c1[L],d1[K],d1[K];)"
    R"((#a.d1)[I]","#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],)"
    R"(f[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];#d[L],)"
    R"(#d1[L],#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];G-1[L],g[L],)"
    R"(G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L]"],"instruments":["piano",)"
    R"("piano"],"alternatives":["",""]}]})";

// One long section of 25 bars, each worth 6. The melody's opening bar is S,d1[K], or 4+2, and the
// backing enters halfway through the same bar with TU,d[L],(#f.a)[L],(#f.a)[L], or 3+1+1+1. The
// backing stays on d through bar 10, moves to A-1 for bars 11 to 20 and returns to d at bar 21,
// just where the melody goes to #c1 and back to d1. A bar inserted in one track alone would pull
// these changes apart.
const std::string_view theBlueDanube =
    R"({"baseBpm":150,"musics":[{"id":1,"baseBeats":0.25,"scores":["S,d1[K];d1[K],#f1[K],a1[K];a1[JK];T,a2[K],a2[K];)"
    R"(T,#f2[K],#f2[K];d1[J],d1[K];d1[K],#f1[K],a1[K];a1[JK];T,a2[K],a2[K];T,g2[K],g2[K];#c1[J],#c1[K];#c1[K],e1[K],)"
    R"(b1[K];b1[JK];T,b2[K],b2[K];T,g2[K],g2[K];#c1[J],#c1[K];#c1[K],e1[K],b1[K];b1[JK];T,b2[K],b2[K];T,#f2[K],)"
    R"(#f2[K];d1[J],d1[K];d1[K],#f1[K],a1[K];d2[JK];T,d3[K],d3[K];T,a2[K],a2[K]","TU,d[L],(#f.a)[L],(#f.a)[L];d[K],)"
    R"((#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],)"
    R"((#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];)"
    R"(A-1[K],(e.g.#c1)[K],(e.g.#c1)[K];A-1[K],(e.g.#c1)[K],(e.g.#c1)[K];A-1[K],(e.g.#c1)[K],(e.g.#c1)[K];A-1[K],)"
    R"((e.g.#c1)[K],(e.g.#c1)[K];A-1[K],(e.g.#c1)[K],(e.g.#c1)[K];A-1[K],(e.g.#c1)[K],(e.g.#c1)[K];A-1[K],)"
    R"((e.g.#c1)[K],(e.g.#c1)[K];A-1[K],(e.g.#c1)[K],(e.g.#c1)[K];A-1[K],(e.g.#c1)[K],(e.g.#c1)[K];A-1[K],)"
    R"((e.g.#c1)[K],(e.g.#c1)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],)"
    R"((#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K]"]}]})";

// Bars are worth 6 and all sections use 0.2 for baseBeats. Section 1 has ten bars and the other
// two have eight. The bar U,c1[L],a[K],a[K] starts with a silent 1 to reach 1+1+2+2 = 6. The
// audition runs from [0,1] to [1,4], so it starts past the very beginning and crosses from one
// section into the next; removing or reordering sections means checking these pairs too, because
// they refer to position and not to the id values.
const std::string_view gavotte =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["(#a.d1)[KL],e1[L],3<e1[L],f1[L],g1[L]>;d1[J],#a[K];)"
    R"(c1[K],d1[K],c1[K];c1[JK];U,c1[L],a[K],a[K];#a[L],a[L],a[K],a[K];c1[J],#a[K];c1[JK];d1[K],e1[L],#a[L],c1[K];)"
    R"(d1[K],e1[L],d1[L],e1[K]","D-1[L],d[L],D-1[L],d[L],D-1[L],d[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];C-1[L],c[L],)"
    R"(C-1[L],c[L],C-1[L],c[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];D-1[L],d[L],D-1[L],d[L],D-1[L],d[L];G-1[L],g[L],)"
    R"(G-1[L],g[L],G-1[L],g[L];C-1[L],c[L],C-1[L],c[L],C-1[L],c[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];D-1[L],d[L],)"
    R"(D-1[L],d[L],D-1[L],d[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":2,"baseBeats":0.2,"scores":["f1[KL],g1[L],#a1[K];#a1[L],a1[L],#a1[K],c2[K];)"
    R"(3<c2[L],d2[L],e2[L]>,e2[L],f2[L],g2[K];f2[JK];f2[K],e2[L],f2[L],g2[K];g2[K],f2[L],e2[L],d2[K];c2[L],d2[L],)"
    R"(c2[K],#a1[K];a1[K],a1[J]","d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],)"
    R"(c[L],c1[L],c[L],c1[L];f[L],f1[L],f[L],f1[L],f[L],f1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];G-1[L],g[L],G-1[L],)"
    R"(g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],c[L],c1[L];f[L],f1[L],f[L],f1[L],f[L],f1[L]"],"instruments":["piano",)"
    R"("piano"],"alternatives":["",""]},{"id":3,"baseBeats":0.2,"scores":["f1[L],d1[L],c1[K],d1[K];(#a.d1)[K],c1[K],)"
    R"(#a[L],e1[L];f1[K],e1[K],d1[L],c1[L];c1[JK];d1[K],e1[L],f1[L],g1[K];f1[K],d1[K],c1[L],e1[L];f1[KL],a1[L],g1[K];)"
    R"(f1[J],d1[K]","(D-1.A-1.f)[JK];(#A-1.f.d1)[JK];(F-1.c.a)[JK];(C-1.G-1.e)[JK];(D-1.A-1.f)[JK];(#A-1.f.d1)[JK];)"
    R"((F-1.c.a)[JK];(D-1.A-1.f)[JK]"],"instruments":["piano","piano"],"alternatives":["",""]}],)"
    R"("audition":{"start":[0,1],"end":[1,4]}})";

// The same tune as in jsonHabanera, moved down five semitones: d2 there is a1 here and #c2 is #g1,
// with equal lengths throughout. The two are separate constants, so a change to one never reaches
// the other. The backing is not a plain copy, since it moves to E-1 for bar 7 of sections 1 and 3
// and for bars 4 to 6 of section 2. Section 3 raises the melody an octave, which turns the
// unnumbered b and a into b1 and a1.
const std::string_view habanera =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["a1[KL],#g1[L];g1[K],g1[K];#f1[K],#f1[K];f1[KL],)"
    R"(e1[L];3<d1[L],e1[L],d1[L]>,c1[L],b[L];c1[L],d1[L],c1[L],b[L];a[K],a1[K];a1[J]","A-1[LM],a[M],e[L],a[L];)"
    R"(A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],e[L],)"
    R"(a[L];E-1[LM],e[M],b[L],e[L];A-1[LM],a[M],e[L],a[L]"]},{"id":2,"baseBeats":0.2,"scores":["a1[KL],#g1[L];g1[K],)"
    R"(g1[K];#f1[K],#f1[K];f1[KL],e1[L];3<d1[L],e1[L],d1[L]>,c1[L],b[L];c1[L],d1[L],c1[L],b[L];a[K],a1[K];a1[J]",)"
    R"("A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L];E-1[L],e[L],E-1[L],e[L];E-1[L],e[L],)"
    R"(E-1[L],e[L];E-1[L],e[L],E-1[L],e[L];A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["a2[KL],#g2[L];g2[K],g2[K];#f2[K],#f2[K];f2[KL],e2[L];3<d2[L],e2[L],d2[L]>,c2[L],)"
    R"(b1[L];c2[L],d2[L],c2[L],b1[L];a1[K],a2[K];a2[J]","A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],)"
    R"(e[L],a[L];A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],e[L],a[L];A-1[LM],a[M],e[L],a[L];E-1[LM],e[M],b[L],e[L];A-1[LM],)"
    R"(a[M],e[L],a[L]"]}]})";

// The middle section has three tracks and the outer two have two, so the bass line is the last
// track in all of them but not at a fixed index. In section 2 a held note such as #d1[I] lasts
// exactly as long as the eight L notes #d[L],#d1[L],... beneath it. The bar counts are 8, 6 and 6.
// In section 3 a chord followed by ST fills 2+6 = 8, which keeps a single short chord from
// shortening its bar.
const std::string_view fisherSong =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["#d1[K],#c1[K],b[K],#a[K];#c1[K],b[K],#c1[J];)"
    R"(#d1[KL],#c1[L],#d1[K],#f1[K];#f1[KL],#g1[L],#f1[J];#f1[K],#g1[K],#f1[K],f1[L],b[L];#c1[L],b[L],b[L],#c1[L],)"
    R"(#d1[K],f1[K];#f1[K],f1[K],#f1[J];#f1[J],#f1[J]","B-1[J],#f[J];#c[J],#g[J];#d[J],#a[J];#d[J],#a[J];B-1[J],)"
    R"(#f[J];#c[J],#g[J];#d[J],#a[J];#d[J],#a[J]"]},{"id":2,"baseBeats":0.2,"scores":["#a1[L],#g1[L],#a1[L],b1[L],)"
    R"(#g1[K],3<f1[L],#f1[L],#g1[L]>;#d1[L],f1[L],#d1[K],b[L],#d1[L],f1[K];#f1[L],#g1[L],f1[K],#f1[L],f1[L],#d1[K];)"
    R"(f1[K],#d1[K],f1[J];#d1[KL],#c1[L],b[K],#a[K];b[L],#a[L],#a[K],#c1[K],f1[K]","#d1[I];b[I];#f[I];#c1[I];#d1[I];)"
    R"(b[I]","#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];)"
    R"(#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];)"
    R"(#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L],B-1[L],b[L]"]},)"
    R"({"id":3,"baseBeats":0.2,"scores":["#d1[L],b[L],#a[K],#a[K],#a[K];b[K],#a[L],#a[L],b[J];#a[K],b[K],#d1[K],)"
    R"(#d1[L],#a[L];#c1[K],#d1[K],f1[J];#f1[L],#a1[L],#g1[K],#a1[K],b1[K];#a1[L],#c2[L],b1[K],b1[K],#c2[K]",)"
    R"("(#d.#a)[K],ST;(B-1.#f)[K],ST;(#F-1.#c)[K],ST;(#c.#g)[K],ST;(#d.#a)[K],ST;(#d.#a)[K],ST"]}]})";

// Four sections with 10, 6, 10 and 8 bars, so the length of one says nothing about the next. Their
// backing styles differ, but the bars all total 8: two J notes in section 1, eight L notes in
// section 2, four K beats in section 3 and eight repeated chords in section 4. A slide such as
// (e1~d1)[L] counts once, so f1[L],g1[L],f1[K],(e1~d1)[L],f1[L],g1[K] is 1+1+2+1+1+2 = 8. The
// audition starts in the first section and ends in the second.
const std::string_view santaLucia =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["d2[K],e2[K],c2[J];#a1[K],f1[L],g1[L],f1[J];f1[L],)"
    R"(g1[L],f1[K],(e1~d1)[L],f1[L],g1[K];g1[K],a1[K],g1[J];a1[K],(g1~f1)[L],#a1[L],c2[J];#a1[L],#a1[L],a1[L],#a1[L],)"
    R"(a1[K],g1[K];a1[K],#a1[L],a1[L],#a1[J];c2[J],c2[J];d2[L],f2[L],#a2[K],#a2[L],#a2[L],#a2[K];#a2[L],a2[L],g2[K],)"
    R"(a2[K],g2[K]","d[J],a[J];#A-1[J],f[J];F-1[J],c[J];c[J],g[J];d[J],a[J];#A-1[J],f[J];F-1[J],c[J];c[J],g[J];d[J],)"
    R"(a[J];#A-1[J],f[J]"]},{"id":2,"baseBeats":0.25,"scores":["f1[K],g1[K],a1[K],g1[K];f1[L],(g1~f1)[L],a1[K],)"
    R"(#a1[L],a1[L],g1[K];f1[L],g1[L],e1[K],f1[K],a1[K];g1[KL],f1[L],g1[J];a1[K],f1[K],a1[K],g1[K];a1[L],f1[L],a1[K],)"
    R"(g1[K],f1[K]","f[L],c1[L],f1[L],a1[L],f1[L],c1[L],f[L],c1[L];d[L],a[L],d1[L],f1[L],d1[L],a[L],d[L],a[L];)"
    R"(#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];c[L],g[L],c1[L],e1[L],c1[L],g[L],c[L],g[L];f[L],c1[L],f1[L],)"
    R"(a1[L],f1[L],c1[L],f[L],c1[L];d[L],a[L],d1[L],f1[L],d1[L],a[L],d[L],a[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["a1[L],g1[L],e1[K],d1[K],e1[K];e1[K],g1[K],a1[K],#a1[K];a1[L],#a1[L],e2[K],d2[K],e2[K];f2[I];)"
    R"(3<f2[L],g2[L],a2[L]>,e2[L],e2[L],f2[J];e2[K],f2[K],g2[K],#a2[K];a2[KL],#a2[L],a2[K],g2[K];f2[K],e2[K],f2[J];)"
    R"(f2[K],a2[L],g2[L],a2[J];g2[K],a2[K],g2[K],f2[L],a2[L]","F-1[K],(a.c1)[K],(a.c1)[K],(a.c1)[K];c[K],(e.g)[K],)"
    R"((e.g)[K],(e.g)[K];d[K],(f.a)[K],(f.a)[K],(f.a)[K];#A-1[K],(f.d1)[K],(f.d1)[K],(f.d1)[K];F-1[K],(a.c1)[K],)"
    R"((a.c1)[K],(a.c1)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];d[K],(f.a)[K],(f.a)[K],(f.a)[K];#A-1[K],(f.d1)[K],)"
    R"((f.d1)[K],(f.d1)[K];F-1[K],(a.c1)[K],(a.c1)[K],(a.c1)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K]"]},{"id":4,)"
    R"("baseBeats":0.25,"scores":["(d1.f1)[K],a1[K],g1[K],f1[K];f1[L],e1[L],e1[K],f1[K],g1[K];g1[L],#a1[L],c2[K],)"
    R"(g1[K],f1[K];f1[KL],e1[L],f1[J];(d1.f1)[K],e1[K],d1[J];d1[K],d1[K],c1[K],c1[L],d1[L];c1[KL],d1[L],c1[K],d1[K];)"
    R"(c1[K],d1[K],f1[J]","(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(C-1.G-1)[L],)"
    R"((C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L];(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],)"
    R"((C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L]"]}],"audition":{"start":[0,1],"end":[1,3]}})";

// Twenty bars of 6 over one held bass note per bar. The bass repeats #d, c, #G-1, #A-1 four times,
// and the fifth round ends on #d in place of #A-1, so the piece closes on the note it began with.
// Extending the song by pasting another round at the end would leave that closing bar in the
// middle. Each note is [JK], 4+2, to span the full bar, as in the melody's own (g1.#a1)[JK].
const std::string_view thePlanet =
    R"({"baseBpm":150,"musics":[{"id":1,"baseBeats":0.2,"scores":["#a1[K],d2[K],(#d2~d2)[L],d2[L];c2[L],#a1[L],)"
    R"(#g1[K],g1[K];#g1[L],(#a1~#g1)[L],c2[K],d2[K];d2[K],d2[J];#d2[K],f2[K],g2[K];g2[K],g2[K],#g2[L],#g2[L];#g2[J],)"
    R"(#g2[K];(d2.f2)[K],f2[J];#d2[L],g2[L],f2[K],f2[K];#d2[J],d2[K];c2[K],d2[K],g2[K];f2[K],f2[J];g2[KL],d2[L],)"
    R"(c2[K];c2[K],d2[L],c2[L],#a1[K];#g1[J],#a1[K];(g1.#a1)[JK];#a1[J],#a1[K];c2[L],d2[L],c2[K],#a1[K];c2[L],#a1[L],)"
    R"(g1[K],g1[K];g1[J],#d1[K]","#d[JK];c[JK];#G-1[JK];#A-1[JK];#d[JK];c[JK];#G-1[JK];#A-1[JK];#d[JK];c[JK];)"
    R"(#G-1[JK];#A-1[JK];#d[JK];c[JK];#G-1[JK];#A-1[JK];#d[JK];c[JK];#G-1[JK];#d[JK]"]}]})";

const std::string_view theSwan =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.2,"scores":["g[K],a[K],c1[J];c1[KL],d1[L],d1[KL],c1[L];b[K],)"
    R"(a[K],d1[K],e1[L],#f1[L];#f1[J],#f1[J];g1[KL],a1[L],g1[KL],b1[L];c2[L],b1[L],g1[K],a1[K],b1[K];b1[L],a1[L],)"
    R"(c2[L],c2[L],b1[K],c2[K];a1[I]","G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],)"
    R"((b.d1)[K],(b.d1)[K],(b.d1)[K];d[K],(#f.a)[K],(#f.a)[K],(#f.a)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],)"
    R"((e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];d[K],(#f.a)[K],(#f.a)[K],(#f.a)[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["b[K],c1[K],d1[J];e1[K],#f1[L],g1[L],#f1[J];g1[L],a1[L],g1[K],#f1[L],a1[L],g1[K];)"
    R"(#f1[J],#f1[J];g1[L],#f1[L],e1[K],#f1[K],g1[K];g1[L],#f1[L],g1[K],b1[K],a1[K];g1[KL],b1[L],a1[KL],b1[L];a1[I];)"
    R"((e1.g1)[KL],g1[L],g1[K],c2[K];(a1.c2)[KL],c2[L],b1[K],c2[K]","E-1[K],(g.b)[K],(g.b)[K],(g.b)[K];c[K],(e.g)[K],)"
    R"((e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];d[K],(#f.a)[K],(#f.a)[K],(#f.a)[K];E-1[K],(g.b)[K],)"
    R"((g.b)[K],(g.b)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];d[K],(#f.a)[K],)"
    R"((#f.a)[K],(#f.a)[K];E-1[K],(g.b)[K],(g.b)[K],(g.b)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["d1[K],c1[K],b[K],c1[L],g[L];g[KL],#f[L],e[KL],d[L];d[L],d[L],g[K],#f[K],g[K];a[I];)"
    R"(g[K],a[K],g[J];(e.g)[K],a[L],c1[L],d1[J];d1[L],b[L],c1[L],d1[L],b[K],a[K];a[K],#f[K],#f[J];g[K],d[K],#f[K],)"
    R"(e[K];d[KL],#f[L],e[KL],e[L]","G-1[J],d[J];c[J],g[J];G-1[J],d[J];d[J],a[J];G-1[J],d[J];c[J],g[J];G-1[J],d[J];)"
    R"(d[J],a[J];G-1[J],d[J];G-1[J],d[J]"]}]})";

// Section 1 sets bpm to 70, below the sheet's 80, while sections 2 and 3 name no tempo, so the
// base value is the only one given for them. The bars total 6: in #a1[K],c2[L],(#c2~c2)[L],f2[K]
// the slide counts 1, giving 2+1+1+2. The key order inside a section varies between sheets, with
// bpm before scores here; JSON attaches no meaning to the order, so code should look values up by
// name.
const std::string_view threeBears =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"bpm":70,"scores":["#f1[K],#g1[L],#f1[L],#g1[K];#g1[K],f1[K],)"
    R"(#f1[K];#g1[K],#a1[K],#g1[L],f1[L];f1[JK];#f1[J],f1[K];#d1[K],#g1[K],#f1[L],#g1[L];#g1[K],#a1[K],c2[L],#a1[L];)"
    R"(#a1[J],#a1[K];#a1[K],c2[L],(#c2~c2)[L],f2[K];#d2[K],f2[L],#f2[L],#f2[K]","(#F-1.#c.#a)[JK];(#G-1.#d.c1)[JK];)"
    R"((F-1.c.#g)[JK];(#A-1.f.#c1)[JK];(#F-1.#c.#a)[JK];(#G-1.#d.c1)[JK];(F-1.c.#g)[JK];(#A-1.f.#c1)[JK];)"
    R"((#F-1.#c.#a)[JK];(#G-1.#d.c1)[JK]"]},{"id":2,"baseBeats":0.25,"scores":["#a1[L],#a1[L],c2[K],#c2[K];c2[K],)"
    R"(#f1[K],#f1[K];#g1[L],c2[L],#c2[K],#d2[K];f2[K],f2[J];#f2[L],#f2[L],#f2[K],f2[K];#d2[L],f2[L],#d2[K],f2[K];)"
    R"((#c2.f2)[K],#f2[K],#f2[K];f2[J],f2[K]","#f[K],(#a.#c1)[K],(#a.#c1)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K];f[K],)"
    R"((#g.c1)[K],(#g.c1)[K];#A-1[K],(f.#c1)[K],(f.#c1)[K];#f[K],(#a.#c1)[K],(#a.#c1)[K];#G-1[K],(c1.#d1)[K],)"
    R"((c1.#d1)[K];f[K],(#g.c1)[K],(#g.c1)[K];#A-1[K],(f.#c1)[K],(f.#c1)[K]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["#c1[J],#d1[K];f1[K],#d1[K],#f1[L],f1[L];(#d1.#f1)[J],f1[K];(c1.#d1)[JK];#c1[K],c1[L],#c1[L],#d1[K];)"
    R"(f1[J],c1[K];(#f.#a)[K],#g[L],c1[L],#d1[K];f1[JK]","#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],)"
    R"(#g[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#F-1[L],#f[L],#F-1[L],)"
    R"(#f[L],#F-1[L],#f[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L]"]}]})";

// Three tracks run in parallel for twenty bars of 8: the melody, one held note per bar, and a bass
// of two J notes. The second and third follow the same four-bar cycle, b, e, a, d1 above B-1, E-1,
// A-1, d, and both replace the last step with b and B-1 to close. The bar
// #c1[L],g[L],#f[K],3<...>,#f[K] is 1+1+2+2+2 = 8. Any bar inserted must go into all three strings
// at the same index.
const std::string_view wildHorseMan =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["#f1[K],g1[K],e1[J];e1[K],d1[L],e1[L],d1[J];)"
    R"(#c1[L],g[L],#f[K],3<#f[L],g[L],a[L]>,#f[K];(d.#f)[J],#f[J];#f[KL],g[L],#f[K],g[K];(e.g)[K],#f[L],#f[L],g[J];)"
    R"(a[KL],g[L],#f[K],g[K];a[K],d1[K],d1[J];(b.d1)[KL],#c1[L],a[K],g[K];g[K],#f[K],#f[K],a[L],g[L];a[KL],b[L],)"
    R"(d1[KL],e1[L];d1[K],e1[K],#f1[J];#f1[K],g1[K],e1[K],d1[L],d1[L];e1[KL],d1[L],e1[KL],g1[L];a1[KL],#f1[L],d1[K],)"
    R"(e1[K];d1[I];(b.d1)[K],(#c1~b)[L],b[L],#c1[J];b[KL],b[L],g[K],a[K];a[KL],g[L],#f[KL],#f[L];#f[K],g[K],b[J]",)"
    R"("b[I];e[I];a[I];d1[I];b[I];e[I];a[I];d1[I];b[I];e[I];a[I];d1[I];b[I];e[I];a[I];d1[I];b[I];e[I];a[I];b[I]",)"
    R"("B-1[J],#f[J];E-1[J],B-1[J];A-1[J],e[J];d[J],a[J];B-1[J],#f[J];E-1[J],B-1[J];A-1[J],e[J];d[J],a[J];B-1[J],)"
    R"(#f[J];E-1[J],B-1[J];A-1[J],e[J];d[J],a[J];B-1[J],#f[J];E-1[J],B-1[J];A-1[J],e[J];d[J],a[J];B-1[J],#f[J];)"
    R"(E-1[J],B-1[J];A-1[J],e[J];B-1[J],#f[J]"]}]})";

// A bar may mix several devices and still has to reach 8. In section 1,
// (#g1~#f1)[L],b1[L],3<...>,#c2[L],#c2[L],#c2[K] is 1+1+2+1+1+2, and T,#d1[L],e1[L],#f1[J] is
// 2+1+1+4 with a silent start. The sections have 8, 6 and 8 bars. A group must keep its closing >
// and its own commas: those inside 3<...> separate notes within one group, so splitting a bar on
// every comma would cut the group apart.
const std::string_view theSeasonOp37 =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#d1[L],b[L],#a[K],b[K],#a[K];#a[L],b[L],#c1[L],)"
    R"(#d1[L],#f1[K],e1[K];(#c1.e1)[KL],e1[L],#f1[KL],#f1[L];(#d1.g1)[KL],e1[L],g1[J];T,#d1[L],e1[L],#f1[J];#f1[L],)"
    R"(e1[L],#f1[K],#a1[K],#g1[K];(#g1~#f1)[L],b1[L],3<#a1[L],b1[L],#c2[L]>,#c2[L],#c2[L],#c2[K];(#f1.#a1)[J],)"
    R"(#a1[J]","#G-1[K],(b.#d1)[K],(b.#d1)[K],(b.#d1)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];E-1[K],)"
    R"((#g.b)[K],(#g.b)[K],(#g.b)[K];#d[K],(g.#a)[K],(g.#a)[K],(g.#a)[K];#G-1[K],(b.#d1)[K],(b.#d1)[K],(b.#d1)[K];)"
    R"(#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];E-1[K],(#g.b)[K],(#g.b)[K],(#g.b)[K];#d[K],(g.#a)[K],(g.#a)[K],)"
    R"((g.#a)[K]"]},{"id":2,"baseBeats":0.25,"scores":["b[KL],#d1[L],#f1[KL],#g1[L];#g1[L],#a1[L],b1[L],#c2[L],b1[K],)"
    R"(#a1[K];#a1[KL],#g1[L],#a1[K],3<b1[L],#c2[L],#d2[L]>;b1[K],#c2[K],b1[J];(#g1.b1)[K],#c2[K],#c2[K],b1[L],#a1[L];)"
    R"(#g1[L],#f1[L],e1[K],#d1[K],e1[K]","#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],)"
    R"(#c1[L],#c[L],#c1[L],#c[L],#c1[L];#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L];B-1[L],b[L],B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L],)"
    R"(#c[L],#c1[L],#c[L],#c1[L]"]},{"id":3,"baseBeats":0.25,"scores":["#d1[L],e1[L],#f1[K],#g1[L],#a1[L],#g1[K];)"
    R"(#g1[K],3<b1[L],#c2[L],#d2[L]>,#a1[J];(#f1.#a1)[K],#g1[K],g1[K],#a1[L],g1[L];#g1[KL],#a1[L],b1[J];b1[L],#c2[L],)"
    R"(b1[K],#a1[K],#g1[K];#g1[K],#g1[K],#f1[J];g1[K],e1[L],b[L],#c1[J];b[I]","#G-1[L],#d[L],#g[L],b[L],#g[L],#d[L],)"
    R"(#G-1[L],#d[L];#c[L],#g[L],#c1[L],e1[L],#c1[L],#g[L],#c[L],#g[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],#d[L],)"
    R"(#a[L];#G-1[L],#d[L],#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L];#G-1[L],#d[L],#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L];)"
    R"(#c[L],#g[L],#c1[L],e1[L],#c1[L],#g[L],#c[L],#g[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],#d[L],#a[L];#G-1[L],)"
    R"(#d[L],#g[L],b[L],#g[L],#d[L],#G-1[L],#d[L]"]}]})";

// Tempo changes twice: sections 1 and 2 name none and leave the base of 300, section 3 sets 290
// and section 4 sets 320. Changing baseBpm alone therefore leaves the last two sections as they
// are. Bars total 6, and S,b1[K] reaches it as 4+2. The first three sections have eight bars and
// the last has ten, where the bass repeats #c, #F-1, #G-1, #c twice and then adds two more #c
// bars.
const std::string_view ruinOfAthen =
    R"({"baseBpm":300,"musics":[{"id":1,"baseBeats":0.25,"scores":["e1[L],#f1[L],#g1[K],b1[K];b1[K],#c2[K],b1[L],)"
    R"(#c2[L];#c2[L],#c2[L],a1[K],#c2[K];c2[J],c2[K];S,b1[K];b1[L],a1[L],b1[K],b1[K];a1[K],#g1[K],a1[K];#g1[K],)"
    R"(#g1[J]","#C-1[K],(e.#g)[K],(e.#g)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];A-1[K],(e.#c1)[K],(e.#c1)[K];#G-1[K],)"
    R"((c1.#d1)[K],(c1.#d1)[K];#C-1[K],(e.#g)[K],(e.#g)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];A-1[K],(e.#c1)[K],)"
    R"((e.#c1)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K]"]},{"id":2,"baseBeats":0.25,"scores":["e1[KL],#d1[L],e1[K];#f1[K],)"
    R"(#g1[L],#c2[L],a1[K];#g1[K],e1[K],#d1[L],#g1[L];#g1[JK];a1[J],#c2[K];(b1.#d2)[KL],e2[L],#c2[K];#c2[KL],#d2[L],)"
    R"(b1[K];#c2[K],#c2[J]","A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#C-1[L],#c[L],)"
    R"(#C-1[L],#c[L],#C-1[L],#c[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];)"
    R"(B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];#C-1[L],#c[L],#C-1[L],#c[L],)"
    R"(#C-1[L],#c[L]"]},{"id":3,"baseBeats":0.25,"bpm":290,"scores":["a1[K],b1[L],#d2[L],#f2[K];(#d2.#f2)[K],#f2[K],)"
    R"(#d2[L],e2[L];(#c2.e2)[KL],#f2[L],#d2[K];#c2[K],#c2[J];#c2[KL],#d2[L],e2[K];#f2[K],e2[K],#d2[K];e2[J],#f2[K];)"
    R"(e2[K],e2[J]","A-1[K],(e.#c1)[K],(e.#c1)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];#c[K],(e.#g)[K],(e.#g)[K];#c[K],)"
    R"((e.#g)[K],(e.#g)[K];A-1[K],(e.#c1)[K],(e.#c1)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];#c[K],(e.#g)[K],(e.#g)[K];)"
    R"(#c[K],(e.#g)[K],(e.#g)[K]"]},{"id":4,"baseBeats":0.25,"bpm":320,"scores":["#c1[J],b[K];a[K],#c1[K],#d1[L],)"
    R"(e1[L];#d1[L],#c1[L],#d1[K],#c1[K];3<#c1[L],#d1[L],e1[L]>,#c1[J];#c1[K],#d1[K],(#d1~#c1)[L],#f1[L];#f1[J],)"
    R"(#g1[K];#g1[K],a1[K],#f1[K];(e1.#g1)[JK];#g1[KL],e1[L],#c1[K];#c1[KL],b[L],#c1[K]","#c[JK];#F-1[JK];#G-1[JK];)"
    R"(#c[JK];#c[JK];#F-1[JK];#G-1[JK];#c[JK];#c[JK];#c[JK]"]}]})";

// The opening bar, d2[K],#c2[LM],b1[M],a1[KL],g1[L], is 2+1.5+0.5+3+1 = 8, where LM with M forms a
// dotted pair equal to one K. Splitting it as two L notes would keep the bar length but lose the
// rhythm. Section 2 moves the melody down an octave and thins the bass, so d[J],a[J] becomes d[I]
// while both sections keep seven bars. An odd bar count means no four-bar repeat can be assumed.
const std::string_view joyToTheWorld =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.25,"scores":["d2[K],#c2[LM],b1[M],a1[KL],g1[L];#f1[K],e1[K],)"
    R"(d1[KL],a1[L];b1[KL],b1[L],#c2[KL],#c2[L];d2[JK],d2[L],d2[L];d2[L],#c2[L],b1[L],a1[L],a1[KL],g1[L];#f1[L],)"
    R"(d2[L],d2[L],#c2[L],b1[L],a1[L],a1[L],g1[L];#f1[K],e1[K],d1[J]","d[J],a[J];d[K],a[K],A-1[K],e[K];G-1[K],d[K],)"
    R"(A-1[K],e[K];d[J],a[J];d[J],a[J];d[J],a[J];A-1[K],e[K],d[K],a[K]"]},{"id":2,"baseBeats":0.25,"scores":["d1[K],)"
    R"(#c1[LM],b[M],a[KL],g[L];#f[K],e[K],d[KL],a[L];b[KL],b[L],#c1[KL],#c1[L];d1[JK],d1[L],d1[L];d1[L],#c1[L],b[L],)"
    R"(a[L],a[KL],g[L];#f[L],d1[L],d1[L],#c1[L],b[L],a[L],a[L],g[L];#f[K],e[K],d[J]","d[I];d[J],A-1[J];G-1[J],A-1[J];)"
    R"(d[I];d[I];d[I];A-1[J],d[J]"]}]})";

// One section of sixteen bars, with a four-bar backing of #c, #F-1, #G-1 and #c figures played
// four times. Each figure is eight L notes, so it lines up with whatever mix of lengths the melody
// uses. Bar 13, TU,#c1[L],#d1[KL],#g1[L], is 3+1+3+1 = 8, and its silence falls on the first beat
// of the last round. The neighbouring #c bars at each seam are the end of one round and the start
// of the next.
const std::string_view americanPatrol =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g1[K],c2[K],#a1[K],c2[L],#c2[L];(#a1.#c2)[K],)"
    R"(c2[K],#c2[J];#d2[K],#c2[K],#d2[J];f2[K],#f2[K],f2[J];f2[L],#f2[L],f2[K],#d2[L],#d2[L],#c2[K];(#a1.#c2)[K],)"
    R"(c2[K],#d2[J];#d2[L],(f2~#d2)[L],#f2[L],#f2[L],#f2[K],f2[K];f2[KL],f2[L],f2[J];3<f2[L],#f2[L],#g2[L]>,#c2[K],)"
    R"(c2[K],#a1[L],#f1[L];#f1[K],#g1[K],c2[K],#g1[K];#g1[KL],#f1[L],#d1[K],#d1[K];#c1[KL],f1[L],f1[J];TU,#c1[L],)"
    R"(#d1[KL],#g1[L];#a1[L],#f1[L],f1[L],#f1[L],f1[K],#d1[K];#d1[KL],f1[L],#f1[KL],#f1[L];f1[KL],#f1[L],#c1[J]",)"
    R"("#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#F-1[L],#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];#G-1[L],)"
    R"(#d[L],c1[L],#d[L],#G-1[L],#d[L],c1[L],#d[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#c[L],#g[L],f1[L],)"
    R"(#g[L],#c[L],#g[L],f1[L],#g[L];#F-1[L],#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];#G-1[L],#d[L],c1[L],#d[L],)"
    R"(#G-1[L],#d[L],c1[L],#d[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],)"
    R"(f1[L],#g[L];#F-1[L],#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];#G-1[L],#d[L],c1[L],#d[L],#G-1[L],#d[L],c1[L],)"
    R"(#d[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#c[L],#g[L],f1[L],#g[L],#c[L],#g[L],f1[L],#g[L];#F-1[L],)"
    R"(#c[L],#a[L],#c[L],#F-1[L],#c[L],#a[L],#c[L];#G-1[L],#d[L],c1[L],#d[L],#G-1[L],#d[L],c1[L],#d[L];#c[L],#g[L],)"
    R"(f1[L],#g[L],#c[L],#g[L],f1[L],#g[L]"]}]})";

// All three sections have eight bars of 6, but the backing changes density: one [JK] note per bar
// in section 1, six L notes per bar in the others. The rising and falling figure
// #c[L],#g[L],#c1[L],e1[L],#c1[L],#g[L] must keep six entries, since the eight-note form used in
// sheets with bars of 8 would overrun. Sections 2 and 3 share their first seven backing bars and
// differ in the last, which is on B-1 in one and on e in the other.
const std::string_view kissTheRain =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#c2[L],#d2[L],#c2[K],b1[K];b1[KL],a1[L],#c2[K];)"
    R"(b1[K],#c2[L],b1[L],#g1[K];#g1[JK];a1[K],b1[L],#c2[L],b1[K];b1[K],#c2[K],b1[L],#g1[L];(e1.#g1)[K],e1[K],#d1[L],)"
    R"(b[L];b[JK]","#F-1[JK];B-1[JK];E-1[JK];E-1[JK];#F-1[JK];B-1[JK];E-1[JK];E-1[JK]"]},{"id":2,"baseBeats":0.25,)"
    R"("scores":["#c2[K],#d2[K],#c2[L],#d2[L];#c2[K],a1[K],#f1[L],e1[L];e1[K],#f1[L],#g1[L],#g1[K];#f1[J],#f1[K];)"
    R"((e1.#g1)[K],a1[L],b1[L],3<#c2[L],#d2[L],e2[L]>;#c2[K],#d2[K],#c2[K];b1[K],#c2[L],b1[L],#c2[K];b1[JK]","#c[L],)"
    R"(#g[L],#c1[L],e1[L],#c1[L],#g[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];B-1[L],)"
    R"(#f[L],b[L],#d1[L],b[L],#f[L];#c[L],#g[L],#c1[L],e1[L],#c1[L],#g[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L];e[L],)"
    R"(b[L],e1[L],#g1[L],e1[L],b[L];B-1[L],#f[L],b[L],#d1[L],b[L],#f[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["#c2[K],b1[K],#c2[L],a1[L];a1[K],(#c2~b1)[L],#d2[L],#c2[K];b1[K],#c2[K],b1[L],#f1[L];#f1[K],#f1[J];)"
    R"(#g1[L],a1[L],b1[K],a1[K];a1[J],#f1[K];#g1[K],#g1[L],b1[L],a1[K];#g1[J],e1[K]","#c[L],#g[L],#c1[L],e1[L],)"
    R"(#c1[L],#g[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L];B-1[L],#f[L],b[L],#d1[L],)"
    R"(b[L],#f[L];#c[L],#g[L],#c1[L],e1[L],#c1[L],#g[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L];e[L],b[L],e1[L],#g1[L],)"
    R"(e1[L],b[L];e[L],b[L],e1[L],#g1[L],e1[L],b[L]"]}]})";

// Two groups can stand side by side, as in #f2[K],#g2[K],3<...>,3<...>, where each counts 2 and
// the bar is 2+2+2+2 = 8. Section 1 has six bars and the others eight, so its backing stops
// halfway through the second round of #f, B-1, #c, #f. The audition ends at [1,2], in the second
// section, and its first number has to stay below the count of three sections if any are taken
// out.
const std::string_view thatswhy =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["a1[L],b1[L],d2[K],e2[L],d2[L],#c2[K];d2[K],)"
    R"(3<#f2[L],#g2[L],a2[L]>,#g2[J];(#g2~#f2)[L],#f2[L],#g2[K],#f2[K],f2[K];#f2[I];(d2.#f2)[KL],b2[L],b2[KL],#g2[L];)"
    R"(#f2[K],#g2[K],3<#g2[L],a2[L],b2[L]>,3<#f2[L],#g2[L],a2[L]>","#f[I];B-1[I];#c[I];#f[I];#f[I];B-1[I]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["#c2[K],b1[L],#c2[L],#g1[J];#f1[L],#g1[L],a1[L],e1[L],#c1[K],3<#c1[L],d1[L],e1[L]>;)"
    R"(#c1[K],#c1[K],f1[K],d1[K];#c1[KL],#c1[L],#c1[J];#c1[L],(#c1~b)[L],d1[K],#f1[L],#g1[L],b1[K];b1[K],a1[K],b1[K],)"
    R"(b1[L],#c2[L];3<#c2[L],d2[L],e2[L]>,d2[L],f2[L],d2[J];#c2[I]","#f[J],#c1[J];B-1[J],#f[J];#c[J],#g[J];#f[J],)"
    R"(#c1[J];#f[J],#c1[J];B-1[J],#f[J];#c[J],#g[J];#f[J],#c1[J]"]},{"id":3,"baseBeats":0.25,"scores":["a1[L],#c2[L],)"
    R"(b1[K],a1[L],e1[L],#c1[K];e1[L],#f1[L],#g1[K],e1[K],#f1[K];#f1[K],#g1[K],a1[J];(#f1.a1)[KL],#g1[L],#f1[J];)"
    R"(#f1[KL],d1[L],#c1[K],#c1[K];e1[KL],d1[L],#f1[KL],e1[L];#f1[K],e1[K],#f1[K],#g1[L],e1[L];#f1[J],#f1[J]",)"
    R"("D-1[J],A-1[J];E-1[J],B-1[J];#F-1[J],#c[J];#F-1[J],#c[J];D-1[J],A-1[J];E-1[J],B-1[J];#F-1[J],#c[J];#F-1[J],)"
    R"(#c[J]"]}],"audition":{"start":[0,1],"end":[1,2]}})";

// Section 1 plays at its own bpm of 120, and the other two name none, leaving the base of 100. The
// bar counts are 8, 10 and 6. Section 2 writes a repeated chord eight times per bar, with no
// shorthand for repeats, so changing one harmony means editing all eight copies. Every chord must
// keep its length bracket: a closing round bracket directly followed by a double quote would end
// the raw literal early and break the build.
const std::string_view proudOfYour =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.2,"bpm":120,"scores":["#d1[KL],#c1[L],#d1[KL],#d1[L];3<f1[L],)"
    R"(g1[L],#g1[L]>,#d1[K],f1[K],#d1[K];f1[L],g1[L],f1[K],g1[L],f1[L],g1[K];g1[K],f1[K],g1[J];#g1[L],g1[L],g1[K],)"
    R"(#g1[L],f1[L],#d1[K];f1[L],#d1[L],g1[K],g1[L],#d1[L],f1[K];f1[KL],#d1[L],f1[KL],#d1[L];#d1[J],#d1[J]","#G-1[L],)"
    R"(#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];#c[L],#c1[L],)"
    R"(#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];#c[L],#c1[L],#c[L],)"
    R"(#c1[L],#c[L],#c1[L],#c[L],#c1[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L]"]},{"id":2,)"
    R"("baseBeats":0.2,"scores":["#d1[K],f1[K],g1[K],#g1[L],g1[L];g1[K],#g1[K],g1[K],f1[K];f1[K],g1[L],#g1[L],g1[J];)"
    R"(g1[K],f1[K],#d1[J];#d1[KL],#d1[L],f1[KL],#c1[L];#d1[L],#c1[L],c1[K],#c1[K],#g[K];#g[KL],c1[L],c1[KL],#g[L];)"
    R"(g[KL],#g[L],#a[J];c1[K],#a[K],c1[K],#c1[L],c1[L];c1[L],#d1[L],f1[L],g1[L],#g1[K],f1[K]","(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L]"]},{"id":3,"baseBeats":0.2,"scores":["#g[K],#a[K],c1[J];#a[K],g[K],#a[K],#g[K];g[KL],#g[L],g[K],)"
    R"(#a[K];c1[J],c1[J];3<#c1[L],#d1[L],f1[L]>,#d1[K],#c1[K],c1[L],#a[L];c1[L],#c1[L],#d1[K],#c1[K],#d1[K]","#c[J],)"
    R"(#g[J];#d[J],#a[J];c[J],g[J];f[J],c1[J];#c[J],#g[J];#G-1[J],#d[J]"]}]})";

}  // namespace keyfall::songsheet::sheets
