/*
 * Holds piano songs as JSON text compiled into the program, one string view per song, with no code
 * that reads them. Each song has a top-level tempo and a list of numbered sections, and each
 * section has parallel scores that are meant to sound together. Inside a score, semicolons
 * separate bars and commas separate the notes or rests in a bar. Scores in one section have the
 * same number of bars, so they stay aligned only if bars are added or removed in every one. The
 * views point at string literals, which live for the whole run, so nothing needs freeing.
 */
#include "songsheet/song_data_sheets.h"

namespace keyfall::songsheet::sheets {

const std::string_view beoDatMayTroi =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.2,"scores":["a1[K],#g1[K],b1[K],a1[L],b1[L];b1[K],a1[K],#f1[K],)"
    R"(a1[K];#g1[L],#f1[L],b1[K],#c2[K],b1[K];b1[KL],#d2[L],e2[J];(#d2.#f2)[KL],#g2[L],#f2[KL],#g2[L];#f2[KL],#d2[L],)"
    R"(e2[KL],#g2[L];#g2[L],a2[L],#g2[L],a2[L],a2[K],#g2[K];#g2[I];#f2[KL],e2[L],#d2[KL],#f2[L];#f2[K],#f2[L],e2[L],)"
    R"(#d2[J];e2[K],#f2[L],e2[L],#d2[J];e2[KL],#d2[L],e2[J];#f2[KL],#g2[L],#f2[KL],e2[L];#f2[K],#g2[K],#f2[K],#g2[L],)"
    R"(e2[L];e2[L],(#f2~e2)[L],#g2[K],#g2[L],a2[L],#g2[K];#g2[KL],#f2[L],e2[J]","#F-1[J],#c[J];B-1[J],#f[J];E-1[J],)"
    R"(B-1[J];E-1[J],B-1[J];#F-1[J],#c[J];B-1[J],#f[J];E-1[J],B-1[J];E-1[J],B-1[J];#F-1[J],#c[J];B-1[J],#f[J];E-1[J],)"
    R"(B-1[J];E-1[J],B-1[J];#F-1[J],#c[J];B-1[J],#f[J];E-1[J],B-1[J];E-1[J],B-1[J]"]}]})";

// Bars here hold two K. The form 3<...> squeezes three notes into the time of two:
// 3<#d[L],f[L],g[L]> fills one K, not one and a half, so the bar f[L],#d[L],3<...> still totals
// two K. Section 2 has three scores, while sections 1 and 3 have two, so a reader must take the
// number of parts from the array and not assume a pair. All three scores of section 2 run for ten
// bars.
const std::string_view longAgo =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.2,"scores":["c1[K],#d1[L],#c1[L];(#g.c1)[K],#a[K];#g[L],)"
    R"((g~f)[L],f[K];(c.#d)[K],#d[K];#d[K],#d[L],#d[L];f[L],#d[L],g[K];#g[K],g[L],f[L];#d[J]","#G-1[K],(c1.#d1)[K];)"
    R"(F-1[K],(#g.c1)[K];#C-1[K],(f.#g)[K];#D-1[K],(g.#a)[K];#G-1[K],(c1.#d1)[K];F-1[K],(#g.c1)[K];#C-1[K],(f.#g)[K];)"
    R"(#D-1[K],(g.#a)[K]"]},{"id":2,"baseBeats":0.25,"scores":["c1[K],#c1[L],#a[L];#g[KL],f[L];#d[KL],f[L];#d[K],)"
    R"(#d[K];T,f[K];f[L],#d[L],3<#d[L],f[L],g[L]>;#d[K],#d[L],#d[L];3<#d[L],f[L],g[L]>,3<#d[L],f[L],g[L]>;3<#d[L],)"
    R"(f[L],g[L]>,#d[K];f[K],#d[L],#d[L]","#g[J];#c1[J];#g[J];#d1[J];#g[J];#c1[J];#g[J];#d1[J];#g[J];#c1[J]",)"
    R"("#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L];#G-1[L],#g[L],#G-1[L],#g[L];#d[L],#d1[L],#d[L],#d1[L];)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L];#G-1[L],#g[L],#G-1[L],#g[L];#d[L],#d1[L],#d[L],#d1[L];)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L];#c[L],#c1[L],#c[L],#c1[L]"]},{"id":3,"baseBeats":0.25,"scores":["#g[K],#a[L],)"
    R"(c1[L];c1[L],#c1[L],#d1[K];(#a.#c1)[K],#d1[L],f1[L];#d1[J];#d1[K],f1[K];f1[L],g1[L],f1[K];f1[KL],(g1~f1)[L];)"
    R"(#g1[K],#g1[K]","#G-1[J];f[J];#c[J];#d[J];#G-1[J];f[J];#c[J];#G-1[J]"]}]})";

// The same eight-bar tune appears in all three sections, in section 2 with each octave digit
// raised from 1 to 2. Only the accompaniment really changes: two J notes a bar, then eight L
// notes, then a single note followed by three chords of length K. Each form adds up to four K. A
// correction to the tune has to be made three times, once in the higher octave, or the repeats
// will no longer match.
const std::string_view londonBridgeIsFallingDown =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[KL],a1[L],g1[K],f1[K];e1[K],f1[K],g1[J];d1[K],)"
    R"(e1[K],f1[J];e1[K],f1[K],g1[J];g1[KL],a1[L],g1[K],f1[K];e1[K],f1[K],g1[J];d1[J],g1[J];e1[K],c1[JK]","c[J],g[J];)"
    R"(c[J],g[J];G-1[J],d[J];c[J],g[J];c[J],g[J];c[J],g[J];G-1[J],d[J];c[J],g[J]"]},{"id":2,"baseBeats":0.25,)"
    R"("scores":["g2[KL],a2[L],g2[K],f2[K];e2[K],f2[K],g2[J];d2[K],e2[K],f2[J];e2[K],f2[K],g2[J];g2[KL],a2[L],g2[K],)"
    R"(f2[K];e2[K],f2[K],g2[J];d2[J],g2[J];e2[K],c2[JK]","c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L];c[L],g[L],e1[L],)"
    R"(g[L],c[L],g[L],e1[L],g[L];G-1[L],d[L],b[L],d[L],G-1[L],d[L],b[L],d[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],)"
    R"(g[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L];G-1[L],d[L],b[L],)"
    R"(d[L],G-1[L],d[L],b[L],d[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],g[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["g1[KL],a1[L],g1[K],f1[K];e1[K],f1[K],g1[J];d1[K],e1[K],f1[J];e1[K],f1[K],g1[J];g1[KL],a1[L],g1[K],)"
    R"(f1[K];e1[K],f1[K],g1[J];d1[J],g1[J];e1[K],c1[JK]","c[K],(e.g)[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K],)"
    R"((e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];)"
    R"(c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K]"]}]})";

// Section 2 carries its own bpm of 70 beside the song's baseBpm of 60, while sections 1 and 3 have
// no bpm key. The key is therefore optional, and changing baseBpm leaves the 70 as it is. The
// sections run for eight, six and ten bars. In section 3, bar two is four L notes, one K and a
// 3<...> group worth one K, which makes the four K that the eight L notes beneath it also fill.
const std::string_view lapaloma =
    R"({"baseBpm":60,"musics":[{"id":1,"baseBeats":0.25,"scores":["#f1[K],#a1[L],#f1[L],#g1[J];#f1[KL],e1[L],#d1[KL],)"
    R"(#c1[L];(#g.b)[K],#a[K],b[K],#a[L],b[L];(#g.b)[I];b[L],#d1[L],#c1[K],(#d1~#c1)[L],#f1[L],#g1[K];#a1[KL],#g1[L],)"
    R"(#g1[K],b1[K];b1[K],#c2[L],b1[L],#d2[J];e2[J],e2[J]","B-1[K],(#f.#d1)[K],(#f.#d1)[K],(#f.#d1)[K];#F-1[K],)"
    R"((#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];#G-1[K],(b.#d1)[K],(b.#d1)[K],(b.#d1)[K];E-1[K],(#g.b)[K],(#g.b)[K],)"
    R"((#g.b)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K],(#f.#d1)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];#G-1[K],)"
    R"((b.#d1)[K],(b.#d1)[K],(b.#d1)[K];E-1[K],(#g.b)[K],(#g.b)[K],(#g.b)[K]"]},{"id":2,"baseBeats":0.25,"bpm":70,)"
    R"("scores":["#d1[K],#f1[K],#a1[K],3<#c2[L],#d2[L],e2[L]>;#d2[KL],e2[L],e2[KL],e2[L];e2[K],#d2[K],e2[J];)"
    R"((#a1.#c2)[J],#c2[J];b1[K],#c2[K],b1[K],#d2[L],#c2[L];#d2[KL],#c2[L],#a1[KL],#g1[L]","B-1[L],b[L],B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];E-1[L],e[L],E-1[L],e[L],)"
    R"(E-1[L],e[L],E-1[L],e[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];B-1[L],b[L],B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["(#g.b)[KL],#a[L],b[KL],#a[L];#a[L],b[L],#a[L],#f[L],#g[K],3<#f[L],#g[L],#a[L]>;(#d.#f)[KL],#g[L],)"
    R"(#a[KL],b[L];b[I];b[KL],#c1[L],#d1[K],e1[K];#f1[KL],#d1[L],e1[K],#f1[K];#f1[K],e1[K],#f1[K],e1[K];(b.#d1)[KL],)"
    R"(#f1[L],#g1[J];#g1[KL],e1[L],#f1[KL],e1[L];#f1[KL],#g1[L],3<#g1[L],#a1[L],b1[L]>,#f1[K]","e[L],b[L],#g1[L],)"
    R"(b[L],e[L],b[L],#g1[L],b[L];#f[L],#c1[L],#a1[L],#c1[L],#f[L],#c1[L],#a1[L],#c1[L];#d[L],#a[L],#f1[L],#a[L],)"
    R"(#d[L],#a[L],#f1[L],#a[L];#G-1[L],#d[L],b[L],#d[L],#G-1[L],#d[L],b[L],#d[L];e[L],b[L],#g1[L],b[L],e[L],b[L],)"
    R"(#g1[L],b[L];#f[L],#c1[L],#a1[L],#c1[L],#f[L],#c1[L],#a1[L],#c1[L];#d[L],#a[L],#f1[L],#a[L],#d[L],#a[L],#f1[L],)"
    R"(#a[L];#G-1[L],#d[L],b[L],#d[L],#G-1[L],#d[L],b[L],#d[L];e[L],b[L],#g1[L],b[L],e[L],b[L],#g1[L],b[L];B-1[L],)"
    R"(#f[L],#d1[L],#f[L],B-1[L],#f[L],#d1[L],#f[L]"]}]})";

// Notes joined by dots inside parentheses form a chord, and the one length after the closing
// parenthesis applies to the whole chord. In section 3 each accompaniment bar is a single
// three-note chord of length I, so (#G-1.#d.c1)[I] fills four K alone. Section 2 instead strikes a
// two-note chord eight times per bar at length L. The sections have six, eight and eight bars, and
// baseBeats drops from 0.25 in the first to 0.2 in the other two.
const std::string_view porUnaCabeza =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["#d1[L],#c1[L],#d1[K],f1[L],#a1[L],#g1[K];#a1[L],)"
    R"((#g1~g1)[L],g1[K],#g1[K],c2[K];c2[L],#a1[L],c2[K],#c2[K],#c2[K];#c2[J],#c2[J];c2[KL],#c2[L],#c2[K],c2[K];)"
    R"(#a1[L],c2[L],#c2[K],#c2[K],#c2[K]","#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L];#d[L],#a[L],#d1[L],)"
    R"(g1[L],#d1[L],#a[L],#d[L],#a[L];f[L],c1[L],f1[L],#g1[L],f1[L],c1[L],f[L],c1[L];#c[L],#g[L],#c1[L],f1[L],#c1[L],)"
    R"(#g[L],#c[L],#g[L];#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L];#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],)"
    R"(#d[L],#a[L]"]},{"id":2,"baseBeats":0.2,"scores":["3<#g[L],#a[L],c1[L]>,#a[K],#g[K],g[K];#g[L],#a[L],c1[L],)"
    R"(#d1[L],#d1[K],3<#c1[L],#d1[L],f1[L]>;c1[K],#c1[L],f1[L],g1[J];g1[I];#g1[L],#a1[L],#g1[K],#a1[L],c2[L],#c2[K];)"
    R"(#c2[L],#c2[L],#c2[L],#c2[L],#c2[K],c2[K];c2[KL],#c2[L],#c2[K],#c2[K];(g1.#a1)[KL],c2[L],#a1[J]","(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L]"]},{"id":3,"baseBeats":0.2,"scores":["#g[K],f[K],3<#d[L],f[L],g[L]>,#d[K];f[L],#g[L],)"
    R"(g[L],#d[L],3<f[L],g[L],#g[L]>,#d[K];f[K],#d[L],#d[L],#d[J];#d[K],#d[K],#d[J];#d[L],(g~f)[L],f[K],#d[L],#d[L],)"
    R"(#d[K];f[L],#d[L],f[K],(#d~#c)[L],#d[L],#d[K];f[KL],#d[L],f[K],#d[K];#d[K],#d[K],#g[J]","(#G-1.#d.c1)[I];)"
    R"((F-1.c.#g)[I];(#c.#g.f1)[I];(#d.#a.g1)[I];(#G-1.#d.c1)[I];(F-1.c.#g)[I];(#c.#g.f1)[I];(#G-1.#d.c1)[I]"]}]})";

// Capital letters without brackets are rests with a built-in length, and they combine as note
// lengths do. The opening bar ST,U,e1[L] works out as S for two K, T for one, U for half and the
// note for the last half, four K in all. R is a full four-K bar of silence, used below the first
// and last bars so that the scores stay level. M is half of L: bar two is L,L,L,M,M,KL,M,M, or
// eight L. Section 2 is the same melody an octave higher over a different accompaniment.
const std::string_view fourSeasonSpring =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["ST,U,e1[L];#g1[L],#g1[L],#g1[L],#f1[M],e1[M],)"
    R"(b1[KL],b1[M],a1[M];#g1[L],#g1[L],#g1[L],#f1[M],e1[M],b1[KL],b1[M],a1[M];#g1[L],a1[M],b1[M],a1[L],#g1[L],)"
    R"(#f1[J];ST,U,e1[L]","R;(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],)"
    R"((E-1.B-1)[L],(E-1.B-1)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],)"
    R"((E-1.B-1)[L],(E-1.B-1)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L];R"]},{"id":2,"baseBeats":0.25,"scores":["ST,U,e2[L];#g2[L],#g2[L],#g2[L],#f2[M],e2[M],)"
    R"(b2[KL],b2[M],a2[M];#g2[L],#g2[L],#g2[L],#f2[M],e2[M],b2[KL],b2[M],a2[M];#g2[L],a2[M],b2[M],a2[L],#g2[L],)"
    R"(#f2[J];ST,U,e2[L]","R;E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],)"
    R"(E-1[L],e[L];E-1[L],e[L],E-1[L],e[L],B-1[L],b[L],B-1[L],b[L];R"]}]})";

// Four sections of six, ten, ten and eight bars, the first with a bpm of 70 against a baseBpm of
// 80. The accompaniment goes from one long note per bar, to one long three-note chord, to eight
// repeated pairs, to eight single notes, and each version still fills four K. In section 2 the
// last bar KL,L,3<...>,K works out as one and a half, a half, one and one. Section 3 has the
// longest accompaniment because each of its ten bars repeats a chord eight times.
const std::string_view polka =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"bpm":70,"scores":["(g.#a)[KL],c1[L],d1[KL],c1[L];(#a~a)[L],)"
    R"(a[L],#a[K],c1[L],d1[L],#d1[K];d1[K],#d1[K],c1[K],#a[K];a[K],#a[K],c1[J];d1[K],c1[K],#a[K],a[L],#a[L];#a[L],)"
    R"(c1[L],d1[K],(#a~a)[L],a[L],g[K]","G-1[I];#d[I];#A-1[I];f[I];G-1[I];#d[I]"]},{"id":2,"baseBeats":0.25,)"
    R"("scores":["#a[L],d1[L],c1[K],#a[L],a[L],#d[K];#d[K],f[L],#d[L],#d[J];d[L],#d[L],#f[K],#d[L],#f[L],#d[K];d[I];)"
    R"(d[L],#d[L],#d[K],d[L],d[L],f[K];#d[K],g[K],f[K],g[L],f[L];(d.#f)[K],#d[K],#f[K],d[K];d[K],d[K],d[J];d[K],f[K],)"
    R"(g[K],#a[L],c1[L];c1[KL],d1[L],3<c1[L],d1[L],#d1[L]>,a[K]","(G-1.d.#a)[I];(C-1.G-1.#d)[I];(D-1.A-1.#f)[I];)"
    R"((G-1.d.#a)[I];(G-1.d.#a)[I];(C-1.G-1.#d)[I];(D-1.A-1.#f)[I];(G-1.d.#a)[I];(G-1.d.#a)[I];(C-1.G-1.#d)[I]"]},)"
    R"({"id":3,"baseBeats":0.25,"scores":["d1[L],#d1[L],c1[K],#a[K],c1[K];c1[KL],#a[L],a[KL],f[L];f[K],a[K],#a[K],)"
    R"(a[L],(g~f)[L];f[I];g[L],a[L],f[K],#d[K],f[K];(c.#d)[KL],f[L],3<#d[L],f[L],g[L]>,f[K];f[KL],#d[L],d[K],#d[K];)"
    R"(d[I];d[K],d[K],g[K],#a[K];c1[KL],d1[L],c1[KL],d1[L]","(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],)"
    R"((C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];)"
    R"((C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L];)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],)"
    R"((C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L],(C-1.G-1)[L]"]},{"id":4,"baseBeats":0.25,)"
    R"("scores":["(g.#a)[KL],d1[L],c1[K],d1[K];#d1[K],f1[K],a1[K],g1[L],f1[L];f1[L],a1[L],g1[K],f1[L],#a1[L],f1[K];)"
    R"(f1[J],f1[J];g1[KL],a1[L],f1[KL],#d1[L];#d1[L],f1[L],#d1[L],d1[L],a[K],#d[K];f[K],f[K],f[K],#d[L],d[L];d[KL],)"
    R"(d[L],g[J]","G-1[L],d[L],#a[L],d[L],G-1[L],d[L],#a[L],d[L];c[L],g[L],#d1[L],g[L],c[L],g[L],#d1[L],g[L];F-1[L],)"
    R"(c[L],a[L],c[L],F-1[L],c[L],a[L],c[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];G-1[L],d[L],#a[L],d[L],)"
    R"(G-1[L],d[L],#a[L],d[L];c[L],g[L],#d1[L],g[L],c[L],g[L],#d1[L],g[L];F-1[L],c[L],a[L],c[L],F-1[L],c[L],a[L],)"
    R"(c[L];G-1[L],d[L],#a[L],d[L],G-1[L],d[L],#a[L],d[L]"]}]})";

// Bars here hold three K, or six L. Bar two of section 1 reaches that with four L and four M, and
// bar four with three L and one KL. Section 2 is the melody of section 1 moved up seven semitones,
// so b1 becomes #f2 and e1 becomes b1. Section 3 returns to the section 1 melody note for note and
// breaks the held bass into six L notes per bar. An edit to the first melody therefore touches all
// three sections.
const std::string_view peerGyntSuit =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"scores":["b1[L],#g1[L],#f1[L],e1[L],#f1[L],#g1[L];b1[L],)"
    R"(#g1[L],#f1[L],e1[L],#f1[M],#g1[M],#f1[M],#g1[M];b1[L],#g1[L],b1[L],#c2[L],#g1[L],#c2[L];b1[L],#g1[L],#f1[L],)"
    R"(e1[KL]","E-1[JK];E-1[JK];E-1[KL],#c[KL];E-1[JK]"]},{"id":2,"baseBeats":0.25,"scores":["#f2[L],#d2[L],#c2[L],)"
    R"(b1[L],#c2[L],#d2[L];#f2[L],#d2[L],#c2[L],b1[L],#c2[M],#d2[M],#c2[M],#d2[M];#f2[L],#d2[L],#f2[L],#g2[L],#d2[L],)"
    R"(#g2[L];#f2[L],#d2[L],#c2[L],b1[KL]","B-1[JK];B-1[JK];B-1[KL],#G-1[KL];B-1[JK]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["b1[L],#g1[L],#f1[L],e1[L],#f1[L],#g1[L];b1[L],#g1[L],#f1[L],e1[L],#f1[M],#g1[M],#f1[M],#g1[M];)"
    R"(b1[L],#g1[L],b1[L],#c2[L],#g1[L],#c2[L];b1[L],#g1[L],#f1[L],e1[KL]","E-1[L],B-1[L],e[L],#g[L],e[L],B-1[L];)"
    R"(E-1[L],B-1[L],e[L],#g[L],e[L],B-1[L];E-1[L],B-1[L],e[L],#c[L],#g[L],#c1[L];E-1[L],B-1[L],e[L],#g[L],e[L],)"
    R"(B-1[L]"]}]})";

// Both sections hold the same nine-bar melody, which starts with a pickup: ST rests for three K
// before the two L notes. The lower score answers that bar with R, and dropping the R would start
// the accompaniment one bar early for the rest of the section. The closing bar #a1[K],#a1[J],T
// adds up to one, two and one K. Section 1 plays eight repeated pairs per bar under the tune, and
// section 2 plays two J notes instead.
const std::string_view symphonyNo40 =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["ST,#d2[L],d2[L];d2[K],#d2[L],d2[L],d2[K],#d2[L],)"
    R"(d2[L];d2[K],#a2[J],#a2[L],a2[L];g2[K],g2[L],f2[L],#d2[K],#d2[L],d2[L];c2[K],c2[J],d2[L],c2[L];c2[K],d2[L],)"
    R"(c2[L],c2[K],d2[L],c2[L];c2[K],a2[J],a2[L],g2[L];#f2[K],#f2[L],#d2[L],d2[K],d2[L],c2[L];#a1[K],#a1[J],T","R;)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];)"
    R"((d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L]"]},{"id":2,"baseBeats":0.25,"scores":["ST,#d2[L],d2[L];d2[K],#d2[L],d2[L],d2[K],#d2[L],d2[L];d2[K],)"
    R"(#a2[J],#a2[L],a2[L];g2[K],g2[L],f2[L],#d2[K],#d2[L],d2[L];c2[K],c2[J],d2[L],c2[L];c2[K],d2[L],c2[L],c2[K],)"
    R"(d2[L],c2[L];c2[K],a2[J],a2[L],g2[L];#f2[K],#f2[L],#d2[L],d2[K],d2[L],c2[L];#a1[K],#a1[J],T","R;G-1[J],d[J];)"
    R"(G-1[J],d[J];c[J],g[J];d[J],a[J];d[J],a[J];d[J],a[J];G-1[J],d[J];G-1[J],d[J]"]}]})";

// Each section also has instruments and alternatives arrays, with one entry for each of its two
// scores. The data keeps the three arrays the same length, so a third score here would need a
// third entry in both of the others. Most songs leave these keys out, which makes them optional
// for whatever reads the text. The sections run for eight, six and six bars. The third has a
// baseBeats of 0.2, unlike the 0.25 of the first two.
const std::string_view danceOfSugarFairy =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["f1[L],a1[L],(g1~f1)[L],f1[L],d1[K],e1[K];)"
    R"((c1.e1)[K],f1[K],#a1[J];#a1[K],(c2~#a1)[L],a1[L],a1[J];g1[K],#a1[K],c2[J];c2[L],#a1[L],#a1[K],a1[K],f1[K];)"
    R"(e1[L],c1[L],c1[L],c1[L],c1[K],c1[K];d1[L],e1[L],e1[K],f1[K],e1[K];e1[J],e1[J]","(F-1.c.a)[I];(A-1.e.c1)[I];)"
    R"((#A-1.f.d1)[I];(c.g.e1)[I];(F-1.c.a)[I];(A-1.e.c1)[I];(#A-1.f.d1)[I];(c.g.e1)[I]"],"instruments":["piano",)"
    R"("piano"],"alternatives":["",""]},{"id":2,"baseBeats":0.25,"scores":["f1[KL],e1[L],f1[KL],e1[L];e1[KL],d1[L],)"
    R"(c1[K],c1[K];c1[KL],c1[L],c1[KL],d1[L];(#a.d1)[J],d1[J];d1[KL],d1[L],e1[KL],d1[L];c1[KL],c1[L],c1[KL],c1[L]",)"
    R"("(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],)"
    R"((d.a)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":3,"baseBeats":0.2,"scores":["#a1[L],c2[L],d2[K],(e2~d2)[L],c2[L],d2[K];c2[L],)"
    R"(a1[L],c2[K],e2[K],f2[K];e2[L],d2[L],c2[L],#a1[L],a1[K],g1[K];(d1.f1)[KL],e1[L],d1[J];d1[L],c1[L],c1[L],c1[L],)"
    R"(c1[K],c1[K];c1[L],d1[L],e1[K],g1[L],f1[L],c1[K]","(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(d.a)[L],(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L]"],"instruments":["piano","piano"],"alternatives":["",""]}]})";

// Section 2 sets a bpm of 70 against the song's 80, and the sections before and after it set none.
// Its first bar is three K notes and a 3<...> group worth one more K, level with the two J notes
// below. The sections have six, eight and six bars. Their accompaniments differ in shape: one held
// chord, two J notes, and a low note followed by three chords of length K, each filling the same
// four K.
const std::string_view yesterday =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"scores":["d1[KL],d1[L],c1[K],#d1[K];#d1[KL],f1[L],#d1[KL],)"
    R"(f1[L];f1[L],g1[L],#d1[K],d1[K],#d1[K];f1[K],g1[K],a1[J];g1[KL],a1[L],#a1[KL],a1[L];g1[L],f1[L],g1[K],f1[L],)"
    R"(a1[L],c2[K]","(G-1.d.#a)[I];(#d.#a.g1)[I];(#A-1.f.d1)[I];(f.c1.a1)[I];(G-1.d.#a)[I];(#d.#a.g1)[I]"]},{"id":2,)"
    R"("baseBeats":0.25,"bpm":70,"scores":["d1[K],c1[K],#a[K],3<c1[L],d1[L],#d1[L]>;c1[L],d1[L],#d1[L],f1[L],c1[K],)"
    R"(d1[K];d1[L],c1[L],#a[K],3<g[L],a[L],#a[L]>,a[K];#a[KL],g[L],g[J];g[K],f[K],3<g[L],a[L],#a[L]>,g[K];g[L],#a[L],)"
    R"(a[K],g[L],#a[L],f[K];#f[L],g[L],g[K],g[K],#f[K];g[KL],f[L],g[J]","G-1[J],d[J];c[J],g[J];d[J],a[J];G-1[J],d[J];)"
    R"(G-1[J],d[J];c[J],g[J];d[J],a[J];G-1[J],d[J]"]},{"id":3,"baseBeats":0.25,"scores":["d1[L],c1[L],#a[K],g[L],)"
    R"(f[L],d[K];#d[KL],d[L],d[KL],d[L];d[K],#d[L],d[L],d[J];d[KL],#d[L],d[J];d[L],(#d~d)[L],d[K],f[K],d[K];d[KL],)"
    R"(#d[L],#d[K],f[K]","G-1[K],(#a.d1)[K],(#a.d1)[K],(#a.d1)[K];C-1[K],(g.#d1)[K],(g.#d1)[K],(g.#d1)[K];D-1[K],)"
    R"((#f.a)[K],(#f.a)[K],(#f.a)[K];G-1[K],(#a.d1)[K],(#a.d1)[K],(#a.d1)[K];G-1[K],(#a.d1)[K],(#a.d1)[K],(#a.d1)[K];)"
    R"(G-1[K],(#a.d1)[K],(#a.d1)[K],(#a.d1)[K]"]}]})";

// Bars hold three K, so one accompaniment note or chord of length JK, two K plus one, covers a
// whole bar in sections 1 and 2. Section 3 replaces it with six L notes that swing between a note
// and its octave, as in d and d1. A 3<...> group counts as one K here too: the bar
// 3<...>,c2[K],d2[L],c2[L] comes to one, one, a half and a half. The sections have six, eight and
// eight bars.
const std::string_view weDontTalkAnymore =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["a1[K],#a1[K],c2[L],#a1[L];(g1.#a1)[K],g1[K],a1[K];)"
    R"(a1[J],#a1[K];c2[K],c2[J];3<d2[L],e2[L],f2[L]>,c2[K],d2[L],c2[L];(#a1.d2)[K],c2[K],a1[L],#a1[L]",)"
    R"("(D-1.A-1.f)[JK];(#A-1.f.d1)[JK];(F-1.c.a)[JK];(C-1.G-1.e)[JK];(D-1.A-1.f)[JK];(#A-1.f.d1)[JK]"]},{"id":2,)"
    R"("baseBeats":0.2,"scores":["f1[L],g1[L],3<f1[L],g1[L],a1[L]>,#a1[K];c2[K],(c2~#a1)[L],#a1[L],c2[K];)"
    R"((#a1.d2)[KL],#a1[L],c2[K];#c2[J],#c2[K];d2[KL],e2[L],f2[K];e2[KL],g2[L],g2[K];f2[K],e2[L],c2[L],d2[K];)"
    R"(#c2[JK]","D-1[JK];C-1[JK];#A-1[JK];A-1[JK];D-1[JK];C-1[JK];#A-1[JK];A-1[JK]"]},{"id":3,"baseBeats":0.2,)"
    R"("scores":["(d1.f1)[KL],e1[L],g1[K];f1[J],e1[K];f1[KL],g1[L],a1[K];g1[K],g1[J];f1[KL],d1[L],e1[K];f1[J],e1[K];)"
    R"(3<f1[L],g1[L],a1[L]>,g1[K],a1[K];a1[K],d2[J]","d[L],d1[L],d[L],d1[L],d[L],d1[L];#A-1[L],#a[L],#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L];f[L],f1[L],f[L],f1[L],f[L],f1[L];c[L],c1[L],c[L],c1[L],c[L],c1[L];d[L],d1[L],d[L],d1[L],d[L],)"
    R"(d1[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];f[L],f1[L],f[L],f1[L],f[L],f1[L];d[L],d1[L],d[L],d1[L],d[L],)"
    R"(d1[L]"]}]})";

// The only section has a bpm of 80 while the song's baseBpm is 90, so editing baseBpm alone leaves
// the section's own figure untouched. There are twelve bars of three K. The accompaniment plays a
// low note and then the same two-note chord twice, each of length K, and its four-bar pattern
// occurs three times. Bar eight is a 3<...> group of one K followed by a J, which makes up the
// full three.
const std::string_view rythymOfTheRain =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"bpm":80,"scores":["#g[K],g[K],#d[K];f[KL],#d[L],#d[K];)"
    R"(#d[KL],#d[L],f[K];(c.#d)[JK];#d[K],f[K],g[L],#g[L];(f.#g)[J],#a[K];#a[L],c1[L],#d1[K],f1[K];3<#d1[L],f1[L],)"
    R"(g1[L]>,#d1[J];#d1[J],#c1[K];#c1[L],#a[L],c1[K],#c1[K];#d1[J],f1[K];#d1[J],#g1[K]","#G-1[K],(c1.#d1)[K],)"
    R"((c1.#d1)[K];#c[K],(f.#g)[K],(f.#g)[K];#d[K],(g.#a)[K],(g.#a)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K];#G-1[K],)"
    R"((c1.#d1)[K],(c1.#d1)[K];#c[K],(f.#g)[K],(f.#g)[K];#d[K],(g.#a)[K],(g.#a)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K];)"
    R"(#G-1[K],(c1.#d1)[K],(c1.#d1)[K];#c[K],(f.#g)[K],(f.#g)[K];#d[K],(g.#a)[K],(g.#a)[K];#G-1[K],(c1.#d1)[K],)"
    R"((c1.#d1)[K]"]}]})";

// Section 1 has three scores and the other three sections have two. The extra middle score holds
// one JK note for each bar, level with the six L notes of the lowest one. The sections have eight,
// ten, six and ten bars of three K. In section 2 the bar S,e1[K] rests for two K before its note,
// and the lower score goes on with a held JK note, so the rest silences one part and not the whole
// bar.
const std::string_view faded =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.2,"scores":["#c1[L],b[L],a[K],b[K];a[L],#g[L],a[K],b[K];b[K],)"
    R"(#c1[L],b[L],a[K];a[JK];a[L],b[L],b[K],a[K];a[KL],b[L],a[K];b[K],b[K],#c1[L],d1[L];#c1[JK]","a[JK];d1[JK];)"
    R"(e[JK];a[JK];a[JK];d1[JK];e[JK];a[JK]","A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];D-1[L],d[L],D-1[L],d[L],D-1[L],)"
    R"(d[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],)"
    R"(a[L];D-1[L],d[L],D-1[L],d[L],D-1[L],d[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];A-1[L],a[L],A-1[L],a[L],A-1[L],)"
    R"(a[L]"]},{"id":2,"baseBeats":0.2,"scores":["#f1[J],#g1[K];#g1[K],e1[K],d1[K];e1[L],d1[L],d1[K],#f1[K];e1[J],)"
    R"(e1[K];S,e1[K];e1[K],#f1[K],e1[K];e1[J],#f1[K];e1[K],e1[J];d1[K],e1[K],#g1[L],a1[L];(#g1.b1)[KL],a1[L],#c2[K]",)"
    R"("B-1[JK];E-1[JK];A-1[JK];A-1[JK];B-1[JK];E-1[JK];A-1[JK];A-1[JK];B-1[JK];E-1[JK]"]},{"id":3,"baseBeats":0.2,)"
    R"("scores":["(#c1.e1)[K],#f1[K],#g1[L],a1[L];a1[L],#g1[L],#f1[K],e1[K];e1[K],d1[K],d1[K];e1[JK];e1[L],#f1[L],)"
    R"(e1[K],e1[K];d1[K],#f1[K],e1[L],#c1[L]","A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];)"
    R"(A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];)"
    R"(d[L],d1[L],d[L],d1[L],d[L],d1[L]"]},{"id":4,"baseBeats":0.2,"scores":["e1[K],#f1[K],#g1[L],#f1[L];#f1[KL],)"
    R"(d1[L],e1[K];e1[KL],#f1[L],#g1[K];(#f1.a1)[K],a1[J];(#f1.a1)[J],#c2[K];d2[L],#c2[L],d2[K],d2[K];(#g1.b1)[K],)"
    R"(a1[L],#c2[L],b1[K];(#f1.a1)[K],a1[J];a1[K],b1[K],a1[L],b1[L];3<a1[L],b1[L],#c2[L]>,#g1[K],#f1[L],#f1[L]",)"
    R"("A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];D-1[L],d[L],D-1[L],d[L],D-1[L],d[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];)"
    R"(A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];D-1[L],d[L],D-1[L],d[L],D-1[L],d[L];)"
    R"(E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];)"
    R"(A-1[L],a[L],A-1[L],a[L],A-1[L],a[L]"]}]})";

// One section of twelve bars, each holding three K. The lower score fills every bar with six L
// notes, alternating a note with the one an octave above, such as A-1 and a. It follows a four-bar
// pattern that appears three times, and the last two bars of each pattern are the same. Where the
// melody holds one JK note, in bars four, eight and twelve, the lower score keeps moving, so the
// six short notes are needed to fill the bar.
const std::string_view whatMakeYouBeautiful =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["e1[KL],#f1[L],a1[K];b1[KL],b1[L],#c2[K];#c2[L],)"
    R"(e2[L],#d2[K],#c2[K];#c2[JK];#c2[K],b1[L],#c2[L],#d2[K];#d2[K],#d2[K],e2[L],#c2[L];#c2[J],b1[K];#c2[JK];#c2[K],)"
    R"(#c2[K],b1[K];(#g1.b1)[K],#c2[K],a1[L],b1[L];#c2[K],e2[K],#f2[K];e2[JK]","A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];)"
    R"(B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];#C-1[L],#c[L],#C-1[L],#c[L],)"
    R"(#C-1[L],#c[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#C-1[L],#c[L],#C-1[L],)"
    R"(#c[L],#C-1[L],#c[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],#c[L];#C-1[L],#c[L],#C-1[L],#c[L],#C-1[L],)"
    R"(#c[L]"]}]})";

// Bar five of section 1 starts with TU, a rest of one and a half K, and then g[L] and a[K]
// complete the three K. Without the rest the melody would come in early and stay ahead of the
// chords below it. The first two sections hold one three-note chord of length JK per bar for six
// bars. Section 3 has eight bars and splits the chord, playing the low note first and the upper
// pair twice, each for one K.
const std::string_view sealedWithTheKiss =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["c1[K],a[L],g[L],g[K];g[L],g[L],g[K],g[K];a[KL],)"
    R"(b[L],g[K];g[J],g[K];TU,g[L],a[K];(b~a)[L],c1[L],b[K],a[K]","(c.g.e1)[JK];(e.b.g1)[JK];(f.c1.a1)[JK];)"
    R"((G-1.d.b)[JK];(c.g.e1)[JK];(e.b.g1)[JK]"]},{"id":2,"baseBeats":0.25,"scores":["c1[KL],c1[L],d1[K];e1[K],d1[K],)"
    R"(c1[L],e1[L];f1[J],b1[K];(g1.b1)[J],b1[K];c2[L],a1[L],g1[K],a1[K];a1[J],b1[K]","(c.g.e1)[JK];(A-1.e.c1)[JK];)"
    R"((f.c1.a1)[JK];(G-1.d.b)[JK];(c.g.e1)[JK];(A-1.e.c1)[JK]"]},{"id":3,"baseBeats":0.25,"scores":["a1[K],g1[L],)"
    R"(c2[L],d2[K];d2[K],e2[K],f2[L],e2[L];(c2.e2)[KL],d2[L],b1[K];c2[JK];(a1.c2)[KL],d2[L],c2[K];d2[K],c2[K],a1[K];)"
    R"(b1[K],e2[L],f2[L],e2[K];e2[J],c2[K]","F-1[K],(a.c1)[K],(a.c1)[K];G-1[K],(b.d1)[K],(b.d1)[K];E-1[K],(g.b)[K],)"
    R"((g.b)[K];A-1[K],(e.c1)[K],(e.c1)[K];F-1[K],(a.c1)[K],(a.c1)[K];G-1[K],(b.d1)[K],(b.d1)[K];E-1[K],(g.b)[K],)"
    R"((g.b)[K];c[K],(e.g)[K],(e.g)[K]"]}]})";

// Section 1 has three scores, with a held JK note in the middle one, while sections 2 and 3 have
// two. The first melody bar places a 3<...> group at each end with two L notes between them: one
// K, two halves and one K make the full three. Reading the groups at face value would give four K
// and push the melody past the other scores. The sections have six, six and eight bars.
const std::string_view wakeMeUp =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.25,"scores":["3<e1[L],#f1[L],g1[L]>,d1[L],c1[L],3<c1[L],d1[L],)"
    R"(e1[L]>;d1[KL],c1[L],b[K];b[K],a[L],(a~g)[L],a[K];b[K],b[J];c1[KL],d1[L],#f1[K];#f1[K],a1[K],b1[K]","c1[JK];)"
    R"(d1[JK];b[JK];e[JK];c1[JK];d1[JK]","c[K],(e.g)[K],(e.g)[K];d[K],(#f.a)[K],(#f.a)[K];B-1[K],(#f.d1)[K],)"
    R"((#f.d1)[K];E-1[K],(g.b)[K],(g.b)[K];c[K],(e.g)[K],(e.g)[K];d[K],(#f.a)[K],(#f.a)[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["d1[K],c1[L],b[L],c1[K];c1[K],b[K],c1[K];(b.d1)[J],e1[K];d1[J],d1[K];d1[L],#f1[L],)"
    R"(e1[K],#f1[K];e1[K],#f1[K],g1[L],#f1[L]","(G-1.d.b)[JK];(c.g.e1)[JK];(d.a.#f1)[JK];(G-1.d.b)[JK];(G-1.d.b)[JK];)"
    R"((c.g.e1)[JK]"]},{"id":3,"baseBeats":0.25,"scores":["e1[L],d1[L],d1[K],a[K];a[L],c1[L],b[K],g[K];#f[K],e[K],)"
    R"(d[K];e[J],e[K];3<e[L],#f[L],g[L]>,#f[K],a[K];a[K],g[K],a[L],a[L];(g.b)[KL],e1[L],#f1[K];(e1.g1)[K],g1[J]",)"
    R"("c[L],c1[L],c[L],c1[L],c[L],c1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];E-1[L],)"
    R"(e[L],E-1[L],e[L],E-1[L],e[L];c[L],c1[L],c[L],c1[L],c[L],c1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L];B-1[L],b[L],)"
    R"(B-1[L],b[L],B-1[L],b[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L]"]}]})";

// After the sections comes an audition object with a start pair and an end pair, placed beside
// musics and not inside a section. Only one other song in this group has it, so it is optional.
// Its numbers are plain literals that nothing here derives from the scores, so they need another
// look whenever sections or bars are added, removed or reordered. In section 2 each accompaniment
// bar is a chord of one K and then ST, a rest of three K, which keeps the four-K bar full.
const std::string_view seasonInTheSun =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#d1[L],#f1[L],#g1[K],#a1[L],b1[L],#a1[K];)"
    R"((#f1.#a1)[K],#g1[K],#f1[J];#g1[K],e1[L],e1[L],#f1[J];(#d1.g1)[J],g1[J];#g1[KL],e1[L],#d1[K],e1[K];#f1[L],)"
    R"((e1~#d1)[L],#d1[L],e1[L],#f1[K],e1[K];e1[KL],e1[L],#d1[K],#c1[K];#d1[KL],#c1[L],#d1[J]","(#G-1.#d.b)[I];)"
    R"((#F-1.#c.#a)[I];(E-1.B-1.#g)[I];(#D-1.#A-1.g)[I];(#G-1.#d.b)[I];(#F-1.#c.#a)[I];(E-1.B-1.#g)[I];)"
    R"((#D-1.#A-1.g)[I]"]},{"id":2,"baseBeats":0.25,"scores":["#g[K],#a[L],b[L],b[J];(#a.#c1)[K],b[K],#g[K],e[L],)"
    R"(e[L];e[K],e[K],#f[K],#g[K];(#d.g)[J],g[J];#g[L],b[L],#a[L],b[L],#c1[K],b[K];#c1[KL],#d1[L],#f1[K],e1[K]",)"
    R"("(#G-1.#d)[K],ST;(#F-1.#c)[K],ST;(E-1.B-1)[K],ST;(#d.#a)[K],ST;(#G-1.#d)[K],ST;(#F-1.#c)[K],ST"]},{"id":3,)"
    R"("baseBeats":0.2,"scores":["#d1[K],e1[K],#d1[K],e1[L],#d1[L];#c1[L],e1[L],#f1[L],#g1[L],#f1[K],#g1[K];#g1[L],)"
    R"(#f1[L],e1[K],#d1[L],e1[L],3<#f1[L],#g1[L],#a1[L]>;g1[K],g1[K],g1[J];(#g1~#f1)[L],#c2[L],#c2[K],#a1[K],#c2[K];)"
    R"(b1[K],#c2[K],#c2[K],#c2[L],b1[L]","#G-1[J],#d[J];#f[J],#c1[J];e[J],b[J];#d[J],#a[J];#G-1[J],#d[J];#G-1[J],)"
    R"(#d[J]"]}],"audition":{"start":[0,1],"end":[1,3]}})";

const std::string_view secretOfGarden =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.125,"bpm":110,"scores":["#a1[L],c2[L],d2[K],#d2[K],d2[K];)"
    R"(#d2[L],d2[L],#d2[K],f2[L],#d2[L],f2[K];g2[KL],#d2[L],d2[K],#d2[K];d2[K],f2[K],f2[J];g2[L],#g2[L],g2[L],f2[L],)"
    R"(g2[K],f2[K];#d2[L],d2[L],d2[K],g2[L],#d2[L],c2[K];#a1[KL],g1[L],c2[K],#a1[K];#a1[K],#g1[K],#a1[J];#a1[L],)"
    R"(c2[L],#d2[K],d2[K],c2[K];c2[L],#d2[L],g2[K],f2[K],#g2[K];(#d2.g2)[KL],#g2[L],g2[KL],f2[L];f2[I];g2[L],f2[L],)"
    R"(g2[K],#g2[L],#g2[L],g2[K];#g2[L],(g2~f2)[L],f2[L],g2[L],g2[K],3<f2[L],g2[L],#g2[L]>;#d2[K],f2[K],3<g2[L],)"
    R"(#g2[L],#a2[L]>,#g2[L],g2[L];f2[J],f2[J];T,#g2[K],f2[K],g2[K];#g2[KL],f2[L],g2[K],#g2[K];(g2~f2)[L],#g2[L],)"
    R"(g2[K],f2[L],#g2[L],#g2[K];g2[J],#d2[J]","(#d.#a.g1)[I];(#G-1.#d.c1)[I];(#d.#a.g1)[I];(#A-1.f.d1)[I];)"
    R"((#d.#a.g1)[I];(#G-1.#d.c1)[I];(#d.#a.g1)[I];(#A-1.f.d1)[I];(#d.#a.g1)[I];(#G-1.#d.c1)[I];(#d.#a.g1)[I];)"
    R"((#A-1.f.d1)[I];(#d.#a.g1)[I];(#G-1.#d.c1)[I];(#d.#a.g1)[I];(#A-1.f.d1)[I];(#d.#a.g1)[I];(#G-1.#d.c1)[I];)"
    R"((#d.#a.g1)[I];(#d.#a.g1)[I]"]}]})";

const std::string_view alohaOE =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.2,"scores":["a[KL],c1[L],d1[K],e1[K];d1[L],e1[L],d1[K],e1[K],)"
    R"(d1[K];(c1.e1)[K],d1[L],d1[L],c1[J];c1[J],c1[J];T,e1[K],f1[K],e1[K];d1[KL],e1[L],f1[KL],e1[L]","f[I];g[I];a[I];)"
    R"(a[I];f[I];g[I]","(F-1.c)[K],ST;(G-1.d)[K],ST;(A-1.e)[K],ST;(A-1.e)[K],ST;(F-1.c)[K],ST;(G-1.d)[K],ST"]},)"
    R"({"id":2,"baseBeats":0.2,"bpm":90,"scores":["f1[K],g1[L],a1[L],b1[J];b1[L],d2[L],c2[L],a1[L],b1[K],a1[K];)"
    R"(a1[KL],b1[L],d2[K],d2[K];c2[I];c2[L],d2[L],d2[K],d2[L],d2[L],c2[K];d2[K],c2[K],b1[J];a1[K],g1[K],a1[K],g1[K];)"
    R"(a1[I]","F-1[L],c[L],f[L],a[L],f[L],c[L],F-1[L],c[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];A-1[L],e[L],)"
    R"(a[L],c1[L],a[L],e[L],A-1[L],e[L];A-1[L],e[L],a[L],c1[L],a[L],e[L],A-1[L],e[L];F-1[L],c[L],f[L],a[L],f[L],c[L],)"
    R"(F-1[L],c[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];A-1[L],e[L],a[L],c1[L],a[L],e[L],A-1[L],e[L];A-1[L],)"
    R"(e[L],a[L],c1[L],a[L],e[L],A-1[L],e[L]"]},{"id":3,"baseBeats":0.2,"scores":["(e1~d1)[L],d1[L],c1[L],d1[L],b[K],)"
    R"(c1[K];d1[KL],c1[L],b[K],c1[K];d1[KL],c1[L],b[K],c1[K];c1[I];c1[L],a[L],g[L],a[L],c1[K],b[K];(f.a)[KL],a[L],)"
    R"(g[K],e[K];g[L],a[L],e[K],e[L],f[L],3<g[L],a[L],b[L]>;(f.a)[J],a[J]","a[I];d1[I];g[I];c1[I];a[I];d1[I];g[I];)"
    R"(a[I]","(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L]"]}]})";

// Both sections start with a pickup bar. The melody rests with S for two K and then plays d1[K],
// while the lower score rests with TU for one and a half K and plays three L notes, so both reach
// three K by different routes. The two entries differ in time inside the bar, and that is
// consistent as long as the sums match. Section 2 repeats the sixteen-bar melody an octave higher,
// which takes it up to d3, over single held notes.
const std::string_view amazingGrace =
    R"({"baseBpm":70,"musics":[{"id":1,"baseBeats":0.25,"scores":["S,d1[K];g1[J],b1[L],g1[L];b1[J],a1[K];g1[J],e1[K];)"
    R"(d1[J],d1[K];g1[J],b1[L],g1[L];b1[J],a1[L],b1[L];d2[JK];d2[JK];b1[KL],d2[L],b1[L],g1[L];d1[J],e1[L],g1[L];)"
    R"(g1[J],e1[K];d1[J],d1[K];g1[J],b1[L],g1[L];b1[J],a1[K];g1[JK]","TU,d[L],(#f.a)[L],(#f.a)[L];G-1[K],(b.d1)[K],)"
    R"((b.d1)[K];G-1[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K];G-1[K],(b.d1)[K],)"
    R"((b.d1)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];G-1[K],(b.d1)[K],)"
    R"((b.d1)[K];G-1[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K];G-1[K],(b.d1)[K],)"
    R"((b.d1)[K];d[K],(#f.a)[K],(#f.a)[K];G-1[K],(b.d1)[K],(b.d1)[K]"]},{"id":2,"baseBeats":0.25,"scores":["S,d2[K];)"
    R"(g2[J],b2[L],g2[L];b2[J],a2[K];g2[J],e2[K];d2[J],d2[K];g2[J],b2[L],g2[L];b2[J],a2[L],b2[L];d3[JK];d3[JK];)"
    R"(b2[KL],d3[L],b2[L],g2[L];d2[J],e2[L],g2[L];g2[J],e2[K];d2[J],d2[K];g2[J],b2[L],g2[L];b2[J],a2[K];g2[JK]","TU,)"
    R"(d[KL];G-1[JK];G-1[JK];c[JK];G-1[JK];G-1[JK];d[JK];d[JK];d[JK];G-1[JK];G-1[JK];c[JK];G-1[JK];G-1[JK];d[JK];)"
    R"(G-1[JK]"]}]})";

// The three sections have ten, eight and ten bars of four K, and each lists instruments and
// alternatives entries to match its two scores. The value of baseBeats is 0.2 in the first section
// and 0.15 in the other two. Bar five of section 3 begins with U, a rest of half a K, which the
// following d1[L] completes before three K notes. The accompaniment moves from eight L notes per
// bar, to two J notes, to one chord of length I.
const std::string_view albumLeaf =
    R"({"baseBpm":150,"musics":[{"id":1,"baseBeats":0.2,"scores":["c1[K],#g[K],#a[K],c1[K];d1[L],#d1[L],f1[K],#d1[K],)"
    R"(c1[K];c1[K],g[K],#g[K],3<#a[L],c1[L],d1[L]>;b[J],b[J];(#g.c1)[KL],d1[L],f1[KL],#d1[L];f1[K],#d1[K],f1[K],)"
    R"(g1[L],#g1[L];#g1[L],g1[L],f1[L],g1[L],#g1[K],g1[K];g1[K],f1[K],g1[J];T,#a1[K],#g1[K],c2[L],#d2[L];f2[KL],)"
    R"(#d2[L],d2[K],#d2[K]","c[L],g[L],c1[L],#d1[L],c1[L],g[L],c[L],g[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],)"
    R"(f[L];#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];c[L],)"
    R"(g[L],c1[L],#d1[L],c1[L],g[L],c[L],g[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];#G-1[L],#d[L],#g[L],)"
    R"(c1[L],#g[L],#d[L],#G-1[L],#d[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];c[L],g[L],c1[L],#d1[L],c1[L],g[L],)"
    R"(c[L],g[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":2,"baseBeats":0.15,"scores":["#d1[K],d1[L],#d1[L],d1[J];c1[L],d1[L],c1[L],g[L],)"
    R"(#g[K],g[K];g[KL],g[L],b[KL],#g[L];(#d.g)[K],#g[K],g[J];g[KL],g[L],g[K],#g[K];#g[KL],g[L],g[KL],#a[L];b[KL],)"
    R"(c1[L],#g[KL],b[L];(#g.c1)[I]","c[J],g[J];F-1[J],c[J];G-1[J],d[J];c[J],g[J];c[J],g[J];F-1[J],c[J];G-1[J],d[J];)"
    R"(c[J],g[J]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":3,"baseBeats":0.15,)"
    R"("scores":["g1[KL],f1[L],c1[K],c1[K];d1[KL],d1[L],c1[K],d1[K];(#g.c1)[KL],#d1[L],d1[KL],(d1~c1)[L];d1[KL],)"
    R"(#d1[L],d1[J];U,d1[L],#d1[K],#d1[K],d1[K];d1[K],c1[K],d1[K],#d1[L],f1[L];#d1[K],d1[K],#a[K],(#a~#g)[L],#g[L];)"
    R"(b[KL],#g[L],b[J];c1[K],#g[K],g[J];g[K],g[L],c1[L],d1[J]","(c.g.#d1)[I];(#A-1.f.d1)[I];(#G-1.#d.c1)[I];)"
    R"((G-1.d.b)[I];(c.g.#d1)[I];(#A-1.f.d1)[I];(#G-1.#d.c1)[I];(G-1.d.b)[I];(c.g.#d1)[I];(c.g.#d1)[I]"],)"
    R"("instruments":["piano","piano"],"alternatives":["",""]}]})";

const std::string_view eccosaises =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[K],f1[K],f1[J];f1[L],#d1[L],d1[L],f1[L],g1[K],)"
    R"(#g1[K];b1[L],#g1[L],c2[K],d2[L],#d2[L],f2[K];#d2[J],#d2[J];#d2[KL],d2[L],#g1[K],#a1[K];#g1[K],c2[K],d2[J];)"
    R"(d2[K],c2[L],d2[L],c2[J];c2[J],c2[J]","(c.g)[K],ST;(f.c1)[K],ST;(G-1.d)[K],ST;(c.g)[K],ST;(c.g)[K],ST;)"
    R"((f.c1)[K],ST;(G-1.d)[K],ST;(c.g)[K],ST"]},{"id":2,"baseBeats":0.25,"scores":["c1[KL],#a[L],g[K],#g[K];#g[L],)"
    R"(#a[L],(#g~g)[L],#a[L],c1[K],d1[K];#d1[L],c1[L],f1[L],g1[L],#a1[K],#g1[K];#a1[I];T,c2[K],d2[K],c2[K];c2[KL],)"
    R"(d2[L],f2[K],f2[K];#d2[KL],f2[L],f2[K],#d2[K];d2[K],d2[K],d2[J];T,d2[L],c2[L],#a1[J];c2[L],#a1[L],#g1[K],g1[L],)"
    R"(d1[L],c1[K]","c[L],g[L],c1[L],#d1[L],c1[L],g[L],c[L],g[L];#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L];)"
    R"(#d[L],#a[L],#d1[L],g1[L],#d1[L],#a[L],#d[L],#a[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];c[L],g[L],)"
    R"(c1[L],#d1[L],c1[L],g[L],c[L],g[L];#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L];#d[L],#a[L],#d1[L],)"
    R"(g1[L],#d1[L],#a[L],#d[L],#a[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];c[L],g[L],c1[L],#d1[L],c1[L],)"
    R"(g[L],c[L],g[L];#G-1[L],#d[L],#g[L],c1[L],#g[L],#d[L],#G-1[L],#d[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["#d1[L],d1[L],c1[K],d1[K],#d1[K];f1[K],#d1[K],f1[K],c1[K];#a[K],c1[L],#a[L],c1[J];(g.#a)[J],#a[J];)"
    R"(c1[K],#d1[K],d1[K],#d1[L],f1[L];f1[K],#d1[K],d1[J];d1[K],c1[K],d1[K],c1[L],d1[L];#d1[K],f1[K],g1[J];g1[L],)"
    R"(g1[L],g1[K],f1[L],#d1[L],d1[K];c1[L],#a[L],c1[K],#g[L],g[L],#g[K]","c[I];f[I];#A-1[I];#d[I];c[I];f[I];#A-1[I];)"
    R"(#d[I];c[I];c[I]"]}]})";

// The identifier starts with a capital A, unlike the other names here, and C++ names are
// case-sensitive, so its declaration and every use must spell it the same way. Both sections have
// eight bars of three K over one JK note per bar. The value of baseBeats goes from 0.2 in section
// 1 to 0.15 in section 2. The tilde pair (b~#a)[L] in section 2 takes one L, which completes the
// bar K,K,L,L.
const std::string_view AlaClaireFonte =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.2,"scores":["#c1[L],b[L],#a[K],b[K];(#a.#c1)[J],#d1[K];#d1[K],)"
    R"(b[L],#a[L],#g[K];#f[JK];#g[K],#f[K],#g[K];#f[K],#f[L],#g[L],#g[K];#f[L],#f[L],#f[K],#f[K];#f[J],#f[K]",)"
    R"("#C-1[JK];#F-1[JK];B-1[JK];B-1[JK];#C-1[JK];#F-1[JK];B-1[JK];B-1[JK]"]},{"id":2,"baseBeats":0.15,)"
    R"("scores":["b[J],#c1[K];b[L],#g[L],#a[K],#g[K];#f[K],#g[K],#a[L],(b~#a)[L];#c1[JK];b[K],#a[K],b[L],#c1[L];)"
    R"((#g.b)[J],#d1[K];#d1[K],e1[K],#c1[L],#d1[L];#d1[K],b[J]","B-1[JK];E-1[JK];B-1[JK];#F-1[JK];B-1[JK];E-1[JK];)"
    R"(B-1[JK];B-1[JK]"]}]})";

// Bars hold three K, and most have one harmony, but bar seven changes halfway in both sections. In
// section 1 that bar is c[KL],A-1[KL], two equal halves of one and a half K. In section 2 the
// usual low note and two chords, normally K each, are shortened to L and played twice, once for
// each harmony, so six L still make three K. Restoring K lengths there would double the bar and
// delay what follows.
const std::string_view arirang =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[KL],a1[L],g1[K];c2[KL],d2[L],c2[L],d2[L];e2[L],)"
    R"(d2[L],e2[L],g2[L],e2[L],d2[L];c2[KL],d2[L],c2[L],a1[L];g1[KL],a1[L],g1[K];c2[KL],d2[L],c2[L],d2[L];e2[L],)"
    R"(d2[L],c2[L],a1[L],g1[L],a1[L];c2[KL],d2[L],c2[K]","c[JK];F-1[JK];c[JK];A-1[JK];c[JK];F-1[JK];c[KL],A-1[KL];)"
    R"(c[JK]"]},{"id":2,"baseBeats":0.25,"scores":["g2[KL],g2[L],g2[K];e2[KL],d2[L],e2[L],g2[L];e2[L],d2[L],c2[L],)"
    R"(a1[L],g1[L],a1[L];c2[KL],d2[L],c2[K];g1[KL],a1[L],g1[K];c2[KL],d2[L],c2[L],d2[L];e2[L],d2[L],c2[L],a1[L],)"
    R"(g1[L],a1[L];c2[JK]","c[K],(e.g)[K],(e.g)[K];A-1[K],(e.c1)[K],(e.c1)[K];F-1[K],(a.c1)[K],(a.c1)[K];c[K],)"
    R"((e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];F-1[K],(a.c1)[K],(a.c1)[K];c[L],(e.g)[L],(e.g)[L],A-1[L],(e.c1)[L],)"
    R"((e.c1)[L];c[K],(e.g)[K],(e.g)[K]"]}]})";

// Sections 2 and 3 share their first six melody bars and differ only in the last two, where
// section 2 stops on a J note and section 3 closes on c2[I]. A change to the shared bars belongs
// in both. Each section has eight bars of four K. In bar seven of section 2 the accompaniment
// switches chord after four of its eight L notes, so the harmony moves in the middle of the bar.
// Section 3 swaps the repeated pairs for a low note and three chords.
const std::string_view jingleBellChristmas =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[K],e2[K],d2[K],c2[K];g1[JK],g1[L],g1[L];g1[K],)"
    R"(e2[K],d2[K],c2[K];a1[I];a1[K],f2[K],e2[K],d2[K];b1[I];g2[K],g2[K],f2[K],d2[K];e2[I]","c[L],c1[L],c[L],c1[L],)"
    R"(c[L],c1[L],c[L],c1[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];c[L],c1[L],c[L],c1[L],c[L],c1[L],c[L],c1[L];)"
    R"(F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];G-1[L],g[L],)"
    R"(G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];G-1[L],g[L],G-1[L],g[L],G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L],)"
    R"(c[L],c1[L],c[L],c1[L]"]},{"id":2,"baseBeats":0.25,"scores":["e2[K],e2[K],e2[J];e2[K],e2[K],e2[J];e2[K],g2[K],)"
    R"(c2[KL],d2[L];e2[I];f2[K],f2[K],f2[KL],f2[L];f2[K],e2[K],e2[K],e2[L],e2[L];e2[K],d2[K],d2[K],e2[K];d2[J],)"
    R"(g2[J]","(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["e2[K],e2[K],e2[J];e2[K],e2[K],e2[J];e2[K],g2[K],c2[KL],d2[L];e2[I];f2[K],f2[K],)"
    R"(f2[KL],f2[L];f2[K],e2[K],e2[K],e2[L],e2[L];g2[K],g2[K],f2[K],d2[K];c2[I]","c[K],(e.g)[K],(e.g)[K],(e.g)[K];)"
    R"(c[K],(e.g)[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];F-1[K],)"
    R"((a.c1)[K],(a.c1)[K],(a.c1)[K];c[K],(e.g)[K],(e.g)[K],(e.g)[K];G-1[K],(b.d1)[K],(b.d1)[K],(b.d1)[K];c[K],)"
    R"((e.g)[K],(e.g)[K],(e.g)[K]"]}]})";

// Two sections with the same twenty-four-bar melody, in bars of three K. Section 1 spreads the
// accompaniment over six L notes that rise and fall, such as c,g,c1,e1,c1,g. Section 2 keeps just
// the lowest note of each of those bars and holds it for JK, which lasts the same time. The two
// accompaniments agree bar by bar, so changing the harmony of one bar means changing it in both,
// as a tune edit does.
const std::string_view silentNight =
    R"({"baseBpm":60,"musics":[{"id":1,"baseBeats":0.25,"scores":["g1[KL],a1[L],g1[K];e1[JK];g1[KL],a1[L],g1[K];)"
    R"(e1[JK];d2[J],d2[K];b1[JK];c2[J],c2[K];g1[JK];a1[J],a1[K];c2[KL],b1[L],a1[K];g1[KL],a1[L],g1[K];e1[JK];a1[J],)"
    R"(a1[K];c2[KL],b1[L],a1[K];g1[KL],a1[L],g1[K];e1[JK];d2[J],d2[K];f2[KL],d2[L],b1[K];c2[JK];e2[JK];c2[K],g1[K],)"
    R"(e1[K];g1[KL],f1[L],d1[K];c1[JK];c1[JK]","c[L],g[L],c1[L],e1[L],c1[L],g[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];)"
    R"(c[L],g[L],c1[L],e1[L],c1[L],g[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];G-1[L],d[L],g[L],b[L],g[L],d[L];G-1[L],d[L],)"
    R"(g[L],b[L],g[L],d[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];F-1[L],c[L],f[L],a[L],)"
    R"(f[L],c[L];F-1[L],c[L],f[L],a[L],f[L],c[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];)"
    R"(F-1[L],c[L],f[L],a[L],f[L],c[L];F-1[L],c[L],f[L],a[L],f[L],c[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];c[L],g[L],)"
    R"(c1[L],e1[L],c1[L],g[L];G-1[L],d[L],g[L],b[L],g[L],d[L];G-1[L],d[L],g[L],b[L],g[L],d[L];c[L],g[L],c1[L],e1[L],)"
    R"(c1[L],g[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];c[L],g[L],c1[L],e1[L],c1[L],g[L];G-1[L],d[L],g[L],b[L],g[L],d[L];)"
    R"(c[L],g[L],c1[L],e1[L],c1[L],g[L];c[L],g[L],c1[L],e1[L],c1[L],g[L]"]},{"id":2,"baseBeats":0.25,)"
    R"("scores":["g1[KL],a1[L],g1[K];e1[JK];g1[KL],a1[L],g1[K];e1[JK];d2[J],d2[K];b1[JK];c2[J],c2[K];g1[JK];a1[J],)"
    R"(a1[K];c2[KL],b1[L],a1[K];g1[KL],a1[L],g1[K];e1[JK];a1[J],a1[K];c2[KL],b1[L],a1[K];g1[KL],a1[L],g1[K];e1[JK];)"
    R"(d2[J],d2[K];f2[KL],d2[L],b1[K];c2[JK];e2[JK];c2[K],g1[K],e1[K];g1[KL],f1[L],d1[K];c1[JK];c1[JK]","c[JK];c[JK];)"
    R"(c[JK];c[JK];G-1[JK];G-1[JK];c[JK];c[JK];F-1[JK];F-1[JK];c[JK];c[JK];F-1[JK];F-1[JK];c[JK];c[JK];G-1[JK];)"
    R"(G-1[JK];c[JK];c[JK];c[JK];G-1[JK];c[JK];c[JK]"]}]})";

// Bars hold two K. The melody starts with T and four M notes, one K of rest and one K of sound,
// and the lower score rests with S, which fills the entire bar at this size. Later bars such as
// c2[L],U,d2[M],c2[M],b1[M],c2[M] make four L: one note, one half-K rest and two L of short notes.
// The bar b2 to a2 in M packs eight notes into the same time. Section 2 repeats the nine-bar
// melody over broken chords instead of repeated pairs.
const std::string_view turkishMarch =
    R"({"baseBpm":130,"musics":[{"id":1,"baseBeats":0.25,"scores":["T,b1[M],a1[M],#g1[M],a1[M];c2[L],U,d2[M],c2[M],)"
    R"(b1[M],c2[M];e2[L],U,f2[M],e2[M],#d2[M],e2[M];b2[M],a2[M],#g2[M],a2[M],b2[M],a2[M],#g2[M],a2[M];c3[K],a2[L],)"
    R"(c3[L];b2[L],a2[L],g2[L],a2[L];b2[L],a2[L],g2[L],a2[L];b2[L],a2[L],g2[L],#f2[L];e2[K],T","S;(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L]"]},{"id":2,"baseBeats":0.25,"scores":["T,b1[M],a1[M],)"
    R"(#g1[M],a1[M];c2[L],U,d2[M],c2[M],b1[M],c2[M];e2[L],U,f2[M],e2[M],#d2[M],e2[M];b2[M],a2[M],#g2[M],a2[M],b2[M],)"
    R"(a2[M],#g2[M],a2[M];c3[K],a2[L],c3[L];b2[L],a2[L],g2[L],a2[L];b2[L],a2[L],g2[L],a2[L];b2[L],a2[L],g2[L],#f2[L];)"
    R"(e2[K],T","S;A-1[L],e[L],c1[L],e[L];A-1[L],e[L],c1[L],e[L];A-1[L],e[L],c1[L],e[L];A-1[L],e[L],c1[L],e[L];)"
    R"(E-1[L],B-1[L],g[L],B-1[L];E-1[L],B-1[L],g[L],B-1[L];B-1[L],#f[L],#d1[L],#f[L];E-1[L],B-1[L],g[L],B-1[L]"]}]})";

// One section of twenty bars of four K. The lower score plays two J notes per bar in a four-bar
// pattern, repeated four times, and the fifth pass ends on #c and #g where #G-1 and #d stood
// before. The melody climbs from #g up to #a2 along the way. Its bar eighteen shows how mixed
// lengths add up: L,L,K,K,3<...> is a half, a half, one, one and one. Twenty bars in each score
// must be kept if either is edited.
const std::string_view troika =
    R"({"baseBpm":70,"musics":[{"id":1,"baseBeats":0.25,"scores":["#g1[K],f1[L],#d1[L],#c1[J];#c1[L],c1[L],f1[K],)"
    R"(#d1[L],f1[L],#d1[K];#c1[K],c1[K],#a[J];(#g.c1)[J],c1[J];#c1[L],c1[L],#a[L],#g[L],#g[K],c1[K];#a[KL],#c1[L],)"
    R"(c1[K],#a[K];#a[KL],#a[L],c1[K],#c1[K];(c1.#d1)[I];#c1[L],#g[L],#g[L],#g[L],#a[K],#c1[K];#c1[K],c1[K],#c1[K],)"
    R"(#d1[K];3<#c1[L],#d1[L],f1[L]>,#a[K],c1[K],#a[L],#g[L];#g[I];#g[KL],c1[L],#c1[K],f1[K];f1[L],#d1[L],f1[L],)"
    R"(#f1[L],f1[K],#f1[K];(#f1~f1)[L],#g1[L],#a1[L],c2[L],c2[K],#a1[K];c2[I];#c2[K],c2[K],#a1[J];#a1[L],c2[L],)"
    R"(#d2[K],f2[K],3<#f2[L],#g2[L],#a2[L]>;#f2[K],f2[K],#f2[K],#f2[L],#f2[L];f2[J],#c2[J]","#c[J],#g[J];#A-1[J],)"
    R"(f[J];#F-1[J],#c[J];#G-1[J],#d[J];#c[J],#g[J];#A-1[J],f[J];#F-1[J],#c[J];#G-1[J],#d[J];#c[J],#g[J];#A-1[J],)"
    R"(f[J];#F-1[J],#c[J];#G-1[J],#d[J];#c[J],#g[J];#A-1[J],f[J];#F-1[J],#c[J];#G-1[J],#d[J];#c[J],#g[J];#A-1[J],)"
    R"(f[J];#F-1[J],#c[J];#c[J],#g[J]"]}]})";

// Both sections have the same twenty-five-bar melody in bars of three K, starting with a pickup
// that rests for two K. Many later bars start with T, so the melody leaves the first K to the
// accompaniment alone. That accompaniment stays on c for the pickup and nine bars, on G-1 for ten
// and on c for the last five, first as a note with two chords and then as one held JK. The
// audition pairs at the end are fixed numbers, to be checked again if the bars change.
const std::string_view blueDanube =
    R"({"baseBpm":160,"musics":[{"id":1,"baseBeats":0.25,"scores":["S,c1[K];c1[K],e1[K],g1[K];g1[JK];T,g2[K],g2[K];T,)"
    R"(e2[K],e2[K];c1[J],c1[K];c1[K],e1[K],g1[K];g1[JK];T,g2[K],g2[K];T,f2[K],f2[K];b[J],b[K];b[K],d1[K],a1[K];)"
    R"(a1[JK];T,a2[K],a2[K];T,f2[K],f2[K];b[J],b[K];b[K],d1[K],a1[K];a1[JK];T,a2[K],a2[K];T,e2[K],e2[K];c1[J],c1[K];)"
    R"(c1[K],e1[K],g1[K];c2[JK];T,c3[K],c3[K];T,g2[K],g2[K]","TU,c[L],(e.g)[L],(e.g)[L];c[K],(e.g)[K],(e.g)[K];c[K],)"
    R"((e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];)"
    R"(c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];G-1[K],(f.b.d1)[K],(f.b.d1)[K];G-1[K],)"
    R"((f.b.d1)[K],(f.b.d1)[K];G-1[K],(f.b.d1)[K],(f.b.d1)[K];G-1[K],(f.b.d1)[K],(f.b.d1)[K];G-1[K],(f.b.d1)[K],)"
    R"((f.b.d1)[K];G-1[K],(f.b.d1)[K],(f.b.d1)[K];G-1[K],(f.b.d1)[K],(f.b.d1)[K];G-1[K],(f.b.d1)[K],(f.b.d1)[K];)"
    R"(G-1[K],(f.b.d1)[K],(f.b.d1)[K];G-1[K],(f.b.d1)[K],(f.b.d1)[K];c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];)"
    R"(c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K]"]},{"id":2,"baseBeats":0.2,"scores":["S,)"
    R"(c1[K];c1[K],e1[K],g1[K];g1[JK];T,g2[K],g2[K];T,e2[K],e2[K];c1[J],c1[K];c1[K],e1[K],g1[K];g1[JK];T,g2[K],g2[K];)"
    R"(T,f2[K],f2[K];b[J],b[K];b[K],d1[K],a1[K];a1[JK];T,a2[K],a2[K];T,f2[K],f2[K];b[J],b[K];b[K],d1[K],a1[K];a1[JK];)"
    R"(T,a2[K],a2[K];T,e2[K],e2[K];c1[J],c1[K];c1[K],e1[K],g1[K];c2[JK];T,c3[K],c3[K];T,g2[K],g2[K]","TU,c[KL];c[JK];)"
    R"(c[JK];c[JK];c[JK];c[JK];c[JK];c[JK];c[JK];c[JK];G-1[JK];G-1[JK];G-1[JK];G-1[JK];G-1[JK];G-1[JK];G-1[JK];)"
    R"(G-1[JK];G-1[JK];G-1[JK];c[JK];c[JK];c[JK];c[JK];c[JK]"]}],"audition":{"start":[0,1],"end":[0,9]}})";

// Every section lists two instruments and two alternatives entries beside its two scores. The
// sections have six, ten and eight bars of four K, with a baseBeats of 0.2, 0.2 and 0.25. In
// section 1 the accompaniment is a chord of one K followed by ST, and in bar five the melody
// itself goes down to #A-1 in a chord, so the upper score is not confined to higher octaves. The
// last bar of section 2, L,L,K,L,L,3<...>, comes to four K.
const std::string_view thanksToGod =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["g[K],#d[K],d[K],3<d[L],#d[L],f[L]>;#d[K],d[K],)"
    R"(#d[J];d[K],d[K],#d[J];d[KL],#d[L],d[J];(#A-1.d)[K],#d[K],d[J];#d[L],f[L],#d[L],f[L],3<g[L],a[L],#a[L]>,f[K]",)"
    R"("(G-1.d)[K],ST;(c.g)[K],ST;(d.a)[K],ST;(G-1.d)[K],ST;(G-1.d)[K],ST;(c.g)[K],ST"],"instruments":["piano",)"
    R"("piano"],"alternatives":["",""]},{"id":2,"baseBeats":0.2,"scores":["#d1[KL],f1[L],#d1[KL],f1[L];f1[KL],g1[L],)"
    R"(f1[K],a1[K];#a1[L],c2[L],#a1[K],c2[K],#a1[K];#a1[K],c2[K],#a1[J];#a1[K],a1[L],g1[L],a1[J];a1[L],(g1~f1)[L],)"
    R"(#a1[K],a1[L],a1[L],#a1[K];#a1[K],c2[K],#a1[K],g1[L],d1[L];d1[KL],#a[L],#a[J];#a[K],a[K],c1[J];c1[L],d1[L],)"
    R"(f1[K],#d1[L],d1[L],3<c1[L],d1[L],#d1[L]>","#d[I];F-1[I];G-1[I];G-1[I];#d[I];F-1[I];G-1[I];G-1[I];#d[I];)"
    R"(F-1[I]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":3,"baseBeats":0.25,"scores":["#a[L],)"
    R"(c1[L],d1[K],#d1[K],#d1[K];f1[L],#d1[L],#d1[K],(f1~#d1)[L],f1[L],a1[K];g1[L],g1[L],#d1[L],d1[L],c1[K],#a[K];)"
    R"(a[KL],a[L],a[J];g[K],#d[K],f[J];f[K],g[L],a[L],f[J];g[K],#d[K],g[J];(#d.g)[K],f[K],g[J]","(G-1.d.#a)[I];)"
    R"((F-1.c.a)[I];(#D-1.#A-1.g)[I];(D-1.A-1.#f)[I];(G-1.d.#a)[I];(F-1.c.a)[I];(#D-1.#A-1.g)[I];(G-1.d.#a)[I]"],)"
    R"("instruments":["piano","piano"],"alternatives":["",""]}]})";

}  // namespace keyfall::songsheet::sheets
