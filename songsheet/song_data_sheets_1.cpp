/*
 * Holds song sheets as JSON text in the layout that parseSheet reads: a base tempo and a list of
 * parts, each with its note lines. The compiler joins neighbouring literals with nothing between
 * them, so a break may fall inside a note line and the comma or semicolon must stay in one of the
 * two pieces. A closing parenthesis directly before a double quote would end a raw literal early;
 * in these texts a bracketed length follows the parenthesis instead. Nothing here is checked until
 * a text is parsed, so a slip in a note shows up only then, as a SheetError.
 */
#include "songsheet/song_data_sheets.h"

namespace keyfall::songsheet::sheets {

// One part at tempo 90 with two note lines of 16 semicolon-separated groups each. Both lines are
// timed from the same onset, so a group added to one of them shifts only what follows in that
// line. Each group of the second line alternates a name with the one an octave up, such as #d and
// #d1, pitches 51 and 63. This constant is plain text and unrelated to the parser's alias of the
// same name, which lives in another namespace.
const std::string_view json =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#d1[L],#c1[L],b[K],#a[K];b[J],#a[K];#a[K],b[L],)"
    R"(d1[L],f1[K];#d1[K],#d1[J];#d1[J],b[K];b[J],#c1[K];d1[K],b[K],#a[K];#a[JK];#a[J],#a[K];b[KL],#c1[L],#d1[K];)"
    R"(d1[K],d1[K],d1[K];#d1[JK];#d1[K],f1[K],#d1[L],#f1[L];#g1[K],#f1[L],f1[L],#f1[K];f1[K],#f1[K],f1[K];#f1[J],)"
    R"(#d1[K]","#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],)"
    R"(#d[L],#d1[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],)"
    R"(#d[L],#d1[L]"]}]})";

// Three parts played one after another, each with four groups per line. The third repeats the
// melody of the first an octave higher: c1 is pitch 60 and c2 is 72, so a correction to one
// usually belongs in the other too. Their second lines differ, the first using mostly [K] notes
// and the third eight [L] notes to a group. The ids run 1 to 3 here, but the parser only asks for
// integers and takes the order from the list.
const std::string_view jsonLittleStar =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["c1[K],c1[K],g1[K],g1[K];a1[K],a1[K],g1[J];f1[K],)"
    R"(f1[K],e1[K],e1[K];d1[K],d1[K],c1[J]","c[J],g[J];F-1[K],c[K],c[K],g[K];F-1[K],c[K],c[K],g[K];G-1[K],d[K],c[K],)"
    R"(g[K]"]},{"id":2,"baseBeats":0.25,"scores":["g1[K],g1[K],f1[K],f1[K];e1[K],e1[K],d1[J];g1[K],g1[K],f1[K],f1[K];)"
    R"(e1[K],e1[K],d1[J]","c[L],g[L],e1[L],g[L],G-1[L],d[L],b[L],d[L];c[L],g[L],e1[L],g[L],G-1[L],d[L],b[L],d[L];)"
    R"(c[L],g[L],e1[L],g[L],G-1[L],d[L],b[L],d[L];c[L],g[L],e1[L],g[L],G-1[L],d[L],b[L],d[L]"]},{"id":3,)"
    R"("baseBeats":0.25,"scores":["c2[K],c2[K],g2[K],g2[K];a2[K],a2[K],g2[J];f2[K],f2[K],e2[K],e2[K];d2[K],d2[K],)"
    R"(c2[J]","c[L],g[L],c1[L],e1[L],c1[L],g[L],c[L],g[L];F-1[L],c[L],f[L],a[L],c[L],g[L],c1[L],e1[L];F-1[L],c[L],)"
    R"(f[L],a[L],c[L],g[L],c1[L],e1[L];G-1[L],d[L],g[L],b[L],c[L],g[L],c1[L],e1[L]"]}]})";

// The one text in this group of sheets with an audition range. Its pairs hold a part index counted
// from 0 and a group, so [0,0] is the first part and [1,4] points into the second, whose id is 2.
// With three parts, an index of 3 would be refused. Reordering or removing parts changes what the
// range covers. If no item of the first line reaches the group, onsetOf answers with the end of
// that part.
const std::string_view jsonCanon =
    R"({"baseBpm":70,"musics":[{"id":1,"baseBeats":0.25,"scores":["#f2[J],e2[J];d2[J],#c2[J];b1[J],a1[J];b1[J],)"
    R"(#c2[J];d2[J],#c2[J];b1[J],a1[J];g1[J],#f1[J];g1[J],e1[J]","d[J],A-1[J];B-1[J],#F-1[J];G-1[J],D-1[J];G-1[J],)"
    R"(A-1[J];d[J],A-1[J];B-1[J],#F-1[J];G-1[J],D-1[J];G-1[J],A-1[J]"]},{"id":2,"baseBeats":0.25,"scores":["d2[K],)"
    R"(#f2[K],a2[K],g2[K];#f2[K],d2[K],#f2[K],e2[K];d2[K],b1[K],d2[K],a2[K];g2[K],b2[K],a2[K],g2[K]","d[J],A-1[J];)"
    R"(B-1[J],#F-1[J];G-1[J],D-1[J];G-1[J],A-1[J]"]},{"id":3,"baseBeats":0.25,"scores":["#f2[L],e2[L],d2[L],e2[L],)"
    R"(#f2[L],e2[L],d2[L],#c2[L];b1[L],a1[L],b1[L],#c2[L],d2[L],#c2[L],b1[L],a1[L];g1[L],#f1[L],g1[L],a1[L],b1[L],)"
    R"(a1[L],g1[L],#f1[L];g1[L],a1[L],b1[L],a1[L],g1[L],b1[L],a1[L],#c2[L]","d[J],A-1[J];B-1[J],#F-1[J];G-1[J],)"
    R"(D-1[J];G-1[J],A-1[J]"]}],"audition":{"start":[0,0],"end":[1,4]}})";

// The second part carries three note lines, the other two parts only two. The extra line holds one
// long [I] note per group, and all three lines have eight groups. They start together, and the
// longest decides when the third part begins. The pairs in the last line are seven semitones
// apart: (d.a) is 50 and 57, (A-1.e) is 45 and 52. Keep the melody as the first line, because
// onsetOf looks up group positions there.
const std::string_view jsonATimeForUs =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.2,"scores":["d1[L],e1[L],#f1[K],g1[K],#f1[K];#f1[KL],a1[L],)"
    R"(#f1[KL],#c1[L];d1[L],#c1[L],b[K],#c1[L],d1[L],b[K];#c1[I];d1[L],#c1[L],b[L],d1[L],#c1[K],a[K];b[L],(a~g)[L],)"
    R"(b[K],a[L],d1[L],e1[K];d1[K],#c1[K],b[J];a[KL],b[L],#c1[J]","d[L],a[L],d1[L],#f1[L],d1[L],a[L],d[L],a[L];)"
    R"(B-1[L],#f[L],b[L],d1[L],b[L],#f[L],B-1[L],#f[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];A-1[L],e[L],a[L],)"
    R"(#c1[L],a[L],e[L],A-1[L],e[L];d[L],a[L],d1[L],#f1[L],d1[L],a[L],d[L],a[L];B-1[L],#f[L],b[L],d1[L],b[L],#f[L],)"
    R"(B-1[L],#f[L];G-1[L],d[L],g[L],b[L],g[L],d[L],G-1[L],d[L];A-1[L],e[L],a[L],#c1[L],a[L],e[L],A-1[L],e[L]"]},)"
    R"({"id":2,"baseBeats":0.2,"scores":["a1[K],#c2[L],d2[L],e2[J];(#c2.e2)[K],d2[K],#c2[J];b1[L],#c2[L],b1[K],b1[K],)"
    R"(a1[K];g1[KL],g1[L],g1[J];a1[L],#f1[L],e1[K],#f1[L],g1[L],a1[K];a1[K],(b1~a1)[L],a1[L],#c2[J];b1[K],a1[L],)"
    R"(b1[L],a1[J];b1[I]","d1[I];a[I];b[I];g[I];d1[I];a[I];b[I];g[I]","(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(d.a)[L],(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L]"]},{"id":3,"baseBeats":0.2,"scores":["#f1[L],e1[L],#f1[K],e1[L],g1[L],b1[K];#c2[L],a1[L],#c2[L],)"
    R"(g1[L],#f1[K],e1[K];d1[L],#c1[L],d1[K],b[L],a[L],a[K];b[I];a[KL],a[L],#c1[KL],b[L];a[L],a[L],d1[L],e1[L],g1[K],)"
    R"(a1[K];b1[K],#c2[K],d2[K],#c2[L],#f2[L];#f2[K],e2[K],d2[J]","(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(d.a)[L],(d.a)[L],)"
    R"((d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L];(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L],(d.a)[L]"]}]})";

// A single part of 16 groups per line, with baseBeats at 0.15. The second line goes through groups
// on B-1, #F-1, #G-1 and E-1 four times, except that the very last group returns to B-1 where E-1
// would be next. Each group swings between a name and its octave, for instance 47 and 59 for B-1
// and b. Copying an earlier round over the last one would lose that different ending.
const std::string_view jsonSeeYouAgain =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.15,"scores":["b[K],#g[K],b[L],(#c1~b)[L];#c1[K],#d1[K],#c1[K];)"
    R"(b[KL],#a[L],b[K];b[JK];b[KL],#a[L],b[K];(#a.#c1)[K],b[K],#c1[K];#d1[J],#c1[K];b[J],b[K];b[L],#a[L],#g[K],)"
    R"(#a[K];#a[K],b[K],#c1[K];b[J],#c1[K];b[JK];b[K],#a[L],b[L],#c1[K];#c1[L],#d1[L],#c1[K],b[K];b[K],b[K],#a[K];)"
    R"(b[J],b[K]","B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],)"
    R"(#G-1[L],#g[L],#G-1[L],#g[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#F-1[L],)"
    R"(#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];E-1[L],e[L],E-1[L],e[L],E-1[L],)"
    R"(e[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#F-1[L],#f[L],#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],)"
    R"(#g[L],#G-1[L],#g[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#F-1[L],#f[L],)"
    R"(#F-1[L],#f[L],#F-1[L],#f[L];#G-1[L],#g[L],#G-1[L],#g[L],#G-1[L],#g[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L]"]}]})";

const std::string_view jsonMyHeartWillGoOn =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#f1[K],(f1~#d1)[L],#f1[L],#g1[K];#f1[J],#g1[K];)"
    R"(#g1[K],#a1[K],(b1~#a1)[L],#c2[L];#c2[K],#c2[J];(#a1.#c2)[J],f2[K];#f2[L],f2[L],#d2[K],#f2[K];#g2[L],#f2[L],)"
    R"(#g2[K],#a2[K];#a2[J],#a2[K];#a2[K],b2[L],b2[L],#g2[K];#f2[K],#a2[K],#g2[L],#a2[L]","#f[JK];B-1[JK];#c[JK];)"
    R"(#f[JK];#f[JK];B-1[JK];#c[JK];#f[JK];#f[JK];B-1[JK]"]},{"id":2,"baseBeats":0.2,"scores":["#c2[K],#d2[K],#c2[K];)"
    R"(#d2[K],f2[K],#f2[L],f2[L];#d2[K],f2[K],#d2[L],#c2[L];(#a1.#c2)[JK];#c2[L],#d2[L],#a1[K],b1[K];#a1[K],#c2[K],)"
    R"(#a1[L],b1[L]","#F-1[JK];#d[JK];B-1[JK];#c[JK];#F-1[JK];#d[JK]"]},{"id":3,"baseBeats":0.2,"bpm":80,)"
    R"("scores":["#c2[K],#d2[K],f2[K];f2[L],#d2[L],f2[K],#f2[K];#f2[K],#a2[K],b2[L],b2[L];b2[JK];(#f2.#a2)[K],#a2[K],)"
    R"(b2[K];#a2[J],#g2[K]","#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L];#c[L],#c1[L],#c[L],#c1[L],#c[L],#c1[L];#d[L],)"
    R"(#d1[L],#d[L],#d1[L],#d[L],#d1[L];B-1[L],b[L],B-1[L],b[L],B-1[L],b[L];#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L];)"
    R"(#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L]"]}]})";

// The third part has three note lines and the others two, and the instruments and alternatives
// lists are as long as the lines of their part. The parser checks only that both are lists of
// texts, so a list of the wrong length would pass unnoticed; change the lists along with the
// lines. In the third part each line has ten groups, the middle one with a single [I] note and the
// last with eight [L] pairs to a group.
const std::string_view jsonYesterdayOnceMore =
    R"({"baseBpm":110,"musics":[{"id":1,"baseBeats":0.25,"scores":["f1[KL],#c1[L],#d1[KL],#d1[L];#d1[K],f1[K],#f1[J];)"
    R"(a1[KL],#a1[L],c2[KL],#d2[L];#c2[KL],c2[L],#c2[J];#c2[K],c2[K],#c2[K],c2[L],#f1[L];#f1[L],#g1[L],3<#a1[L],)"
    R"(c2[L],#c2[L]>,#f1[K],#g1[K]","(#A-1.f)[K],ST;(#D-1.#A-1)[K],ST;(F-1.c)[K],ST;(#A-1.f)[K],ST;(#A-1.f)[K],ST;)"
    R"((#D-1.#A-1)[K],ST"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":2,"baseBeats":0.25,)"
    R"("scores":["f1[K],#d1[L],c1[L],#a[J];#a[K],#g[K],#f[K],f[K];f[K],#a[K],c1[K],#c1[L],#d1[L];(c1.#d1)[J],#d1[J];)"
    R"(f1[L],#f1[L],#a1[L],#c2[L],#a1[K],3<c2[L],#c2[L],#d2[L]>;(#a1.#c2)[KL],#d2[L],3<#d2[L],f2[L],#f2[L]>,3<c2[L],)"
    R"(#c2[L],#d2[L]>;#c2[K],#a1[L],c2[L],#d2[J];#d2[J],#d2[J];#c2[KL],c2[L],c2[KL],#d2[L];#c2[KL],#d2[L],#d2[KL],)"
    R"(#c2[L]","#A-1[K],(f.#c1)[K],(f.#c1)[K],(f.#c1)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];#c[K],(f.#g)[K],)"
    R"((f.#g)[K],(f.#g)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K],(c1.#d1)[K];#A-1[K],(f.#c1)[K],(f.#c1)[K],(f.#c1)[K];)"
    R"(#F-1[K],(#a.#c1)[K],(#a.#c1)[K],(#a.#c1)[K];#c[K],(f.#g)[K],(f.#g)[K],(f.#g)[K];#G-1[K],(c1.#d1)[K],)"
    R"((c1.#d1)[K],(c1.#d1)[K];#A-1[K],(f.#c1)[K],(f.#c1)[K],(f.#c1)[K];#F-1[K],(#a.#c1)[K],(#a.#c1)[K],)"
    R"((#a.#c1)[K]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["#a[KL],#g[L],#a[K],#g[K];(#f.#a)[K],#c1[K],c1[K],#a[K];#g[L],#a[L],c1[K],#a[L],(c1~#a)[L],#c1[K];)"
    R"(#c1[I];#c1[L],#a[L],#g[L],#a[L],#g[K],3<#a[L],c1[L],#c1[L]>;#a[KL],#g[L],#a[KL],#d1[L];(c1.#d1)[K],3<#d1[L],)"
    R"(f1[L],#f1[L]>,f1[K],f1[K];(#c1.f1)[I];f1[L],c1[L],#a[K],#f[K],#g[K];#a[KL],(#d1~#c1)[L],#c1[K],c1[K]","#a[I];)"
    R"(#d1[I];#g[I];#c1[I];#a[I];#d1[I];#g[I];#c1[I];#a[I];#a[I]","(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L];(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];)"
    R"((#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L]"],"instruments":["piano","piano",)"
    R"("piano"],"alternatives":["","",""]}]})";

// One part of 16 groups per line at tempo 120. The second line gives each group a single stack of
// three names: (B-1.#f.d1) is 47, 54 and 62. Four stacks come round three times, and the last
// round ends on the B-1 stack in place of the D-1 one. D-1 is pitch 38, two semitones above the
// lowest name in the key table, so this line could move down by no more than two.
const std::string_view showMeTheMeaning =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.2,"scores":["(b.d1)[K],#c1[K],a[K],d1[L],#c1[L];(g.b)[K],)"
    R"(#c1[K],b[K],g[L],#f[L];(a~g)[L],#c1[L],b[K],#c1[L],b[L],g[K];#f[K],g[K],a[J];b[KL],#c1[L],d1[K],#c1[K];b[L],)"
    R"(#c1[L],e1[L],#f1[L],e1[K],d1[K];(#c1.e1)[K],g1[K],a1[J];a1[I];b1[L],g1[L],#f1[K],a1[L],b1[L],#c2[K];b1[K],)"
    R"(d2[K],#c2[K],d2[L],e2[L];e2[K],d2[K],b1[J];(#f1.a1)[KL],g1[L],a1[J];b1[KL],#f1[L],d1[KL],#c1[L];b[KL],#c1[L],)"
    R"(b[K],b[K];a[K],b[K],#f[K],#f[K];#f[J],b[J]","(B-1.#f.d1)[I];(E-1.B-1.g)[I];(A-1.e.#c1)[I];(D-1.A-1.#f)[I];)"
    R"((B-1.#f.d1)[I];(E-1.B-1.g)[I];(A-1.e.#c1)[I];(D-1.A-1.#f)[I];(B-1.#f.d1)[I];(E-1.B-1.g)[I];(A-1.e.#c1)[I];)"
    R"((D-1.A-1.#f)[I];(B-1.#f.d1)[I];(E-1.B-1.g)[I];(A-1.e.#c1)[I];(B-1.#f.d1)[I]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]}]})";

// The second line changes style from part to part: single [I] notes in the first, eight [L] pairs
// per group in the second, and one [K] pair followed by ST in the third. The parts have six, eight
// and ten groups per line. C-1 in the first part is pitch 36, the bottom of the key table, so this
// sheet cannot be moved down even a semitone without a name that pitchOfName does not find.
const std::string_view aThousandYear =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["(a.c1)[K],a[K],g[J];a[L],b[L],d1[K],c1[K],d1[K];)"
    R"(e1[L],f1[L],e1[L],d1[L],e1[K],f1[K];g1[K],f1[K],g1[J];g1[L],g1[L],g1[L],f1[L],3<g1[L],a1[L],b1[L]>,a1[K];)"
    R"(a1[KL],b1[L],c2[KL],b1[L]","C-1[I];F-1[I];C-1[I];G-1[I];C-1[I];F-1[I]"]},{"id":2,"baseBeats":0.2,)"
    R"("scores":["(c1.e1)[K],g1[K],f1[J];f1[K],g1[K],g1[J];g1[K],c2[L],a1[L],g1[J];g1[KL],e1[L],d1[J];(c1.e1)[KL],)"
    R"(g1[L],f1[K],a1[K];a1[K],c2[K],b1[K],a1[L],f1[L];g1[K],e1[L],c1[L],a[J];g[J],g[J]","(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L]"]},)"
    R"({"id":3,"baseBeats":0.2,"scores":["(e1.g1)[K],f1[L],g1[L],f1[J];e1[K],f1[K],e1[K],f1[K];f1[L],e1[L],a1[K],)"
    R"(b1[K],a1[K];b1[I];c2[K],b1[K],c2[K],b1[L],d2[L];e2[K],c2[L],d2[L],c2[J];c2[L],d2[L],c2[L],b1[L],g1[K],a1[K];)"
    R"(g1[K],b1[K],b1[J];c2[KL],d2[L],d2[K],f2[K];e2[K],d2[K],e2[K],d2[L],e2[L]","(c.g)[K],ST;(A-1.e)[K],ST;)"
    R"((f.c1)[K],ST;(G-1.d)[K],ST;(c.g)[K],ST;(A-1.e)[K],ST;(f.c1)[K],ST;(G-1.d)[K],ST;(c.g)[K],ST;(c.g)[K],ST"]}]})";

// The first part plays at the base tempo of 90 and the second at its own bpm of 110. Raising
// baseBpm to 100 would therefore speed up the first part only. The parts have six and eight groups
// per line. In the second part the pairs on F-1, A-1 and #A-1 are followed by (c.g) the first time
// and by (F-1.c) at the end, so the two halves of that line are not interchangeable.
const std::string_view lemonTree =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["c2[L],#a1[L],c2[K],c2[L],e2[L],f2[K];f2[K],e2[L],)"
    R"(f2[L],e2[J];f2[K],e2[K],e2[J];e2[J],e2[J];T,e2[L],d2[L],c2[J];(d2~c2)[L],e2[L],f2[L],e2[L],f2[K],e2[K]",)"
    R"("F-1[I];#A-1[I];F-1[I];C-1[I];F-1[I];#A-1[I]"]},{"id":2,"baseBeats":0.2,"bpm":110,"scores":["c2[L],#a1[L],)"
    R"(a1[L],#a1[L],3<d2[L],e2[L],f2[L]>,c2[K];c2[KL],#a1[L],c2[KL],d2[L];d2[KL],f2[L],e2[K],d2[K];c2[J],c2[J];c2[L],)"
    R"(c2[L],c2[L],#a1[L],c2[K],e2[K];e2[K],d2[K],g2[J];f2[L],a2[L],g2[L],f2[L],e2[K],g2[K];f2[K],g2[K],f2[J]",)"
    R"("(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L]"]}]})";

// Letter case is part of a name here. The second line of the second part opens on f, pitch 53, and
// that of the third on F-1, pitch 41, an octave lower. A bare F is not in the key table, because
// upper case occurs only together with -1. The middle part uses baseBeats 0.25 and the outer two
// 0.2. Its lines have ten groups, against eight in each of the outer parts.
const std::string_view untilYou =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["(#g1.c2)[K],#a1[K],c2[K];#c2[K],f2[K],3<#g2[L],)"
    R"(#a2[L],c3[L]>;(f2.#g2)[K],#a2[K],#g2[K];g2[JK];T,g2[K],f2[K];f2[J],g2[K];#g2[KL],#a2[L],#a2[K];#a2[K],#a2[J]",)"
    R"("(F-1.c.#g)[JK];(#c.#g.f1)[JK];(#G-1.#d.c1)[JK];(#d.#a.g1)[JK];(F-1.c.#g)[JK];(#c.#g.f1)[JK];(#G-1.#d.c1)[JK];)"
    R"((#d.#a.g1)[JK]"]},{"id":2,"baseBeats":0.25,"scores":["#g1[K],g1[L],#a1[L],c2[K];#c2[KL],#d2[L],f2[K];)"
    R"((c2.#d2)[J],c2[K];#a1[K],#a1[J];S,#a1[K];#g1[L],g1[L],#d1[K],g1[K];#g1[L],#g1[L],#a1[K],#c2[K];#d2[K],#d2[J];)"
    R"(f2[J],g2[K];#g2[K],#a2[K],g2[L],#d2[L]","f[JK];#c[JK];#G-1[JK];#d[JK];f[JK];#c[JK];#G-1[JK];#d[JK];f[JK];)"
    R"(#c[JK]"]},{"id":3,"baseBeats":0.2,"scores":["(#c1.f1)[KL],g1[L],f1[K];f1[KL],(#d1~#c1)[L],#c1[K];#d1[KL],)"
    R"(c1[L],c1[K];(#g.c1)[JK];(#g.c1)[K],#c1[K],#c1[L],c1[L];#c1[K],f1[K],g1[K];g1[L],f1[L],g1[K],#d1[K];f1[J],)"
    R"(f1[K]","F-1[JK];#A-1[JK];#d[JK];#G-1[JK];F-1[JK];#A-1[JK];#d[JK];F-1[JK]"]}]})";

// Three short parts of four groups per line. The melody of the first is one group written out four
// times, since the text spells out every repeat; a change to the figure has to be made in each
// copy. In the last line of the third part the first three groups hold one [JK] stack each, but
// the fourth splits into two [KL] stacks, (d.a.#f1) and then (G-1.d.#a).
const std::string_view carolOfTheBell =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["#a1[K],a1[L],#a1[L],g1[K];#a1[K],a1[L],#a1[L],)"
    R"(g1[K];#a1[K],a1[L],#a1[L],g1[K];#a1[K],a1[L],#a1[L],g1[K]","G-1[K],(#a.d1)[K],(#a.d1)[K];G-1[K],(#a.d1)[K],)"
    R"((#a.d1)[K];#d[K],(g.#a)[K],(g.#a)[K];d[K],(#f.a)[K],(#f.a)[K]"]},{"id":2,"baseBeats":0.25,"scores":["d2[K],)"
    R"(c2[L],d2[L],#a1[K];d2[K],c2[L],d2[L],#a1[K];g2[K],f2[L],g2[L],d2[K];g2[K],f2[L],g2[L],d2[K]","G-1[JK];G-1[JK];)"
    R"(G-1[JK];G-1[JK]"]},{"id":3,"baseBeats":0.25,"scores":["g2[L],f2[L],#d2[L],d2[L],c2[L],#a1[L];c2[L],#a1[L],)"
    R"(a1[L],g1[L],a1[L],#a1[L];a1[L],g1[L],f1[L],#d1[L],f1[L],g1[L];d1[K],g1[L],a1[L],g1[K]","(G-1.d.#a)[JK];)"
    R"((c.g.#d1)[JK];(#d.#a.g1)[JK];(d.a.#f1)[KL],(G-1.d.#a)[KL]"]}]})";

// The first part has three note lines and the other two have two, with the instruments and
// alternatives lists sized to match. Names such as #C-1 show how the key table spells a low sharp:
// only the last character of #c is raised to upper case and -1 is added, which gives pitch 37.
// Writing #c-1 would not be found. The parts have ten, six and eight groups per line.
const std::string_view laSerenata =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["c2[L],#a1[L],#g1[K],c2[K];#c2[K],c2[K],#c2[L],)"
    R"(#a1[L];#g1[J],g1[K];(#d1.g1)[JK];f1[K],#d1[K],f1[K];f1[K],#d1[K],f1[L],#d1[L];#d1[L],f1[L],#d1[K],#c1[K];)"
    R"(#d1[K],#d1[J];f1[L],#d1[L],f1[K],g1[K];(#c1.f1)[KL],#g1[L],#d1[K]","f[JK];#c1[JK];#g[JK];#d1[JK];f[JK];)"
    R"(#c1[JK];#g[JK];#d1[JK];f[JK];#c1[JK]","(F-1.c.#g)[JK];(#C-1.#G-1.f)[JK];(#G-1.#d.c1)[JK];(#D-1.#A-1.g)[JK];)"
    R"((F-1.c.#g)[JK];(#C-1.#G-1.f)[JK];(#G-1.#d.c1)[JK];(#D-1.#A-1.g)[JK];(F-1.c.#g)[JK];(#C-1.#G-1.f)[JK]"],)"
    R"("instruments":["piano","piano","piano"],"alternatives":["","",""]},{"id":2,"baseBeats":0.2,"scores":["f1[J],)"
    R"(#d1[K];(c1.#d1)[J],#c1[K];(#g.c1)[KL],#c1[L],c1[K];c1[K],c1[J];3<#c1[L],#d1[L],f1[L]>,#d1[K],g1[K];g1[KL],)"
    R"(#g1[L],g1[K]","(#C-1.#G-1.f)[JK];(#D-1.#A-1.g)[JK];(F-1.c.#g)[JK];(F-1.c.#g)[JK];(#C-1.#G-1.f)[JK];)"
    R"((#D-1.#A-1.g)[JK]"],"instruments":["piano","piano"],"alternatives":["",""]},{"id":3,"baseBeats":0.2,)"
    R"("scores":["#g1[KL],g1[L],#d1[K];f1[K],#c1[K],#c1[K];#d1[K],#c1[K],c1[L],(#c1~c1)[L];c1[JK];T,3<c1[L],#c1[L],)"
    R"(#d1[L]>,#c1[K];#c1[K],#d1[K],#c1[L],#d1[L];(c1.#d1)[K],#c1[L],#d1[L],#c1[K];c1[K],f1[J]","F-1[K],(#g.c1)[K],)"
    R"((#g.c1)[K];#A-1[K],(f.#c1)[K],(f.#c1)[K];#D-1[K],(g.#a)[K],(g.#a)[K];#G-1[K],(c1.#d1)[K],(c1.#d1)[K];F-1[K],)"
    R"((#g.c1)[K],(#g.c1)[K];#A-1[K],(f.#c1)[K],(f.#c1)[K];#D-1[K],(g.#a)[K],(g.#a)[K];F-1[K],(#g.c1)[K],)"
    R"((#g.c1)[K]"],"instruments":["piano","piano"],"alternatives":["",""]}]})";

// The melody is a run of [M] notes, 16 to a group in the first three groups of the first part. The
// second part is built from material of the first: its three groups repeat the second, first and
// fourth groups, in both lines. A corrected note in one part therefore needs the same correction
// in the other. In the second line every [K] note is followed by a T, including the last one.
const std::string_view solfeggietto =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.2,"scores":["c1[M],#d1[M],c1[M],g1[M],c2[M],#d2[M],c2[M],g1[M],)"
    R"(c1[M],#d1[M],c1[M],g1[M],c2[M],#d2[M],d2[M],c2[M];b1[M],d2[M],b1[M],g1[M],f1[M],d1[M],b[M],d1[M],g1[M],b1[M],)"
    R"(d2[M],f2[M],#d2[M],d2[M],c2[M],b1[M];c2[M],#d2[M],c2[M],g1[M],#d1[M],c1[M],g[M],c1[M],#d1[M],g1[M],c2[M],)"
    R"(#d2[M],g2[M],f2[M],#d2[M],d2[M];c2[M],g1[M],#d1[M],c1[M],g[M],#d1[M],c1[M],g[M],c1[K],T","c[K],T,c[K],T;)"
    R"(G-1[K],T,G-1[K],T;c[K],T,#G-1[K],T;G-1[K],T,c[K],T"]},{"id":2,"baseBeats":0.2,"scores":["b1[M],d2[M],b1[M],)"
    R"(g1[M],f1[M],d1[M],b[M],d1[M],g1[M],b1[M],d2[M],f2[M],#d2[M],d2[M],c2[M],b1[M];c1[M],#d1[M],c1[M],g1[M],c2[M],)"
    R"(#d2[M],c2[M],g1[M],c1[M],#d1[M],c1[M],g1[M],c2[M],#d2[M],d2[M],c2[M];c2[M],g1[M],#d1[M],c1[M],g[M],#d1[M],)"
    R"(c1[M],g[M],c1[K],T","G-1[K],T,G-1[K],T;c[K],T,c[K],T;G-1[K],T,c[K],T"]}]})";

// The second part is the first one without its opening group, and with a single [JK] note as its
// last melody group where the first part goes on to two more notes. That leaves nine groups per
// line in the first part and eight in the second. The accompaniment of those eight groups is the
// same text, so edit both copies. The third part also has eight groups, with a plainer second line
// of one or two notes each.
const std::string_view theFirstNoel =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.25,"scores":["T,#f1[K],e1[K];d1[KL],e1[L],#f1[L],g1[L];a1[J],)"
    R"(b1[L],#c2[L];d2[K],#c2[K],b1[K];a1[J],b1[L],#c2[L];d2[K],#c2[K],b1[K];a1[K],b1[K],#c2[K];d2[K],a1[K],g1[K];)"
    R"(#f1[J],#f1[L],e1[L]","d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];G-1[L],)"
    R"((b.d1)[L],(b.d1)[L],d[L],(#f.a)[L],(#f.a)[L];d[K],(#f.a)[K],(#f.a)[K];G-1[L],(b.d1)[L],(b.d1)[L],d[L],)"
    R"((#f.a)[L],(#f.a)[L];d[L],(#f.a)[L],(#f.a)[L],A-1[L],(e.#c1)[L],(e.#c1)[L];G-1[L],(b.d1)[L],(b.d1)[L],A-1[L],)"
    R"((e.#c1)[L],(e.#c1)[L];d[K],(#f.a)[K],(#f.a)[K]"]},{"id":2,"baseBeats":0.25,"scores":["d1[KL],e1[L],#f1[L],)"
    R"(g1[L];a1[J],b1[L],#c2[L];d2[K],#c2[K],b1[K];a1[J],b1[L],#c2[L];d2[K],#c2[K],b1[K];a1[K],b1[K],#c2[K];d2[K],)"
    R"(a1[K],g1[K];#f1[JK]","d[K],(#f.a)[K],(#f.a)[K];d[K],(#f.a)[K],(#f.a)[K];G-1[L],(b.d1)[L],(b.d1)[L],d[L],)"
    R"((#f.a)[L],(#f.a)[L];d[K],(#f.a)[K],(#f.a)[K];G-1[L],(b.d1)[L],(b.d1)[L],d[L],(#f.a)[L],(#f.a)[L];d[L],)"
    R"((#f.a)[L],(#f.a)[L],A-1[L],(e.#c1)[L],(e.#c1)[L];G-1[L],(b.d1)[L],(b.d1)[L],A-1[L],(e.#c1)[L],(e.#c1)[L];d[K],)"
    R"((#f.a)[K],(#f.a)[K]"]},{"id":3,"baseBeats":0.25,"scores":["#f1[L],e1[L],d1[K],e1[K];#f1[L],g1[L],a1[J];d2[L],)"
    R"(#c2[L],b1[K],b1[K];a1[JK];d2[K],#c2[K],b1[K];a1[K],b1[K],#c2[K];d2[K],a1[K],g1[K];#f1[JK]","d[JK];d[JK];)"
    R"(G-1[JK];d[JK];G-1[KL],d[KL];d[KL],A-1[KL];G-1[KL],A-1[KL];d[JK]"]}]})";

// Both parts set their own bpm of 110, so the base tempo of 90 sets the pace of neither. It still
// has to be there and valid, because the reader takes baseBpm before it looks at the parts. To
// change the speed, edit both bpm entries. The first part has eight groups per line, with a pair
// and ST in the second line; the second has six, with eight single [L] notes in each.
const std::string_view danceOfFirelies =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"bpm":110,"scores":["(g1~#f1)[L],#f1[L],3<e1[L],#f1[L],g1[L]>,)"
    R"(#f1[L],e1[L],#f1[K];e1[KL],#c1[L],a[KL],b[L];#c1[L],(b~a)[L],d1[L],(a~g)[L],a[K],#c1[K];(g.b)[K],#c1[K],d1[J];)"
    R"(d1[L],#f1[L],e1[L],e1[L],#f1[K],e1[K];e1[L],d1[L],#c1[K],b[K],a[K];a[L],a[L],a[K],a[L],b[L],#c1[K];b[I]",)"
    R"("(G-1.d)[K],ST;(A-1.e)[K],ST;(#f.#c1)[K],ST;(B-1.#f)[K],ST;(G-1.d)[K],ST;(A-1.e)[K],ST;(#f.#c1)[K],ST;)"
    R"((B-1.#f)[K],ST"]},{"id":2,"baseBeats":0.2,"bpm":110,"scores":["a1[K],b1[K],3<#c2[L],d2[L],e2[L]>,a1[K];a1[L],)"
    R"(g1[L],#f1[K],g1[K],#f1[K];g1[L],e1[L],#c1[K],b[K],3<a[L],b[L],#c1[L]>;a[KL],a[L],a[J];(#f.a)[KL],b[L],a[K],)"
    R"(b[K];a[K],a[K],b[J]","d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],a[L];#F-1[L],#c[L],a[L],#c[L],#F-1[L],#c[L],a[L],)"
    R"(#c[L];G-1[L],d[L],b[L],d[L],G-1[L],d[L],b[L],d[L];A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],e[L];d[L],a[L],)"
    R"(#f1[L],a[L],d[L],a[L],#f1[L],a[L];d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],a[L]"]}]})";

// One part at tempo 130 with 16 groups per line and baseBeats at 0.3, the largest value among
// these sheets. The second line is four rounds of B-1, e, A-1 and A-1, one [JK] note to a group.
// The two equal groups at the end of a round are meant for two different melody groups; dropping
// one as a duplicate would move the rest of that line forward against the melody.
const std::string_view cravingForTheSpringWind =
    R"({"baseBpm":130,"musics":[{"id":1,"baseBeats":0.3,"scores":["#f1[KL],#g1[L],#f1[K];e1[KL],d1[L],3<#c1[L],d1[L],)"
    R"(e1[L]>;#c1[KL],a[L],#c1[K];(a.#c1)[J],#c1[K];b[K],b[K],#g[L],#f[L];e[K],e[K],#f[K];e[J],#f[K];e[J],e[K];#f[K],)"
    R"(#f[K],#g[K];#g[K],#f[K],b[L],#c1[L];#c1[K],b[L],#g[L],e[K];e[J],e[K];#f[K],e[K],#f[L],#g[L];#g[K],3<a[L],b[L],)"
    R"(#c1[L]>,#c1[L],(e1~d1)[L];e1[K],e1[K],d1[L],#f1[L];(#c1.e1)[J],a1[K]","B-1[JK];e[JK];A-1[JK];A-1[JK];B-1[JK];)"
    R"(e[JK];A-1[JK];A-1[JK];B-1[JK];e[JK];A-1[JK];A-1[JK];B-1[JK];e[JK];A-1[JK];A-1[JK]"]}]})";

// The first two parts carry a bpm of 130, while the third has none and falls back to the base
// tempo of 120. The sheet therefore slows down when the third part begins, and a new baseBpm would
// affect that part alone. The parts have eight, ten and ten groups per line. The lowest name is
// #C-1, pitch 37, in the third part, which leaves one semitone of room above the bottom of the key
// table.
const std::string_view aloneWorld =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"bpm":130,"scores":["#g1[L],#f1[L],3<e1[L],#f1[L],#g1[L]>,)"
    R"(#f1[L],#d1[L],3<e1[L],#f1[L],#g1[L]>;e1[L],#f1[L],#g1[K],b1[K],a1[K];#g1[L],b1[L],a1[L],#g1[L],#f1[K],e1[K];)"
    R"(#f1[I];3<#g1[L],a1[L],b1[L]>,#f1[L],#g1[L],#f1[J];e1[K],#d1[L],e1[L],#d1[J];e1[L],a1[L],#g1[K],#f1[L],#g1[L],)"
    R"(#f1[K];#f1[I]","#c[I];A-1[I];E-1[I];B-1[I];#c[I];A-1[I];E-1[I];B-1[I]"]},{"id":2,"baseBeats":0.25,"bpm":130,)"
    R"("scores":["#c1[L],#d1[L],e1[K],#f1[K],#g1[K];#f1[K],#g1[L],a1[L],b1[J];#c2[L],#d2[L],#c2[L],b1[L],b1[K],a1[K];)"
    R"(#g1[I];a1[L],#f1[L],#d1[L],e1[L],#g1[K],a1[K];b1[K],#g1[K],a1[J];(e1.#g1)[KL],a1[L],#g1[K],a1[K];(e1.#g1)[I];)"
    R"((#f1.a1)[KL],#g1[L],#f1[K],#g1[K];#f1[L],#g1[L],#f1[K],#c1[K],#d1[K]","(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],)"
    R"((#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L],(#c.#g)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L]"]},{"id":3,"baseBeats":0.25,"scores":["#c1[L],e1[L],#f1[L],#d1[L],#c1[K],a[K];)"
    R"((#f.a)[KL],#c1[L],#d1[KL],e1[L];#d1[L],#c1[L],a[K],#d1[K],#c1[K];#c1[I];#c1[L],b[L],#c1[K],a[K],b[K];#c1[L],)"
    R"(b[L],#d1[L],e1[L],#d1[K],e1[K];#d1[K],#c1[K],c1[J];#c1[KL],a[L],#g[J];#g[KL],a[L],b[KL],a[L];#g[K],#g[L],b[L],)"
    R"(a[J]","#C-1[I];#F-1[I];#G-1[I];#C-1[I];#C-1[I];#F-1[I];#G-1[I];#C-1[I];#C-1[I];#C-1[I]"]}]})";

// The first and third parts share the same melody line, letter for letter, so a fix to one belongs
// in the other. Their second lines use the same low notes in the same order but differ in figure:
// the first alternates octaves, A-1 and a, while the third goes A-1, e, c1, e. The middle part
// brings other material over pairs on A-1 and E-1 in turn. Each line in the sheet has eight
// groups.
const std::string_view korobeiniki =
    R"({"baseBpm":140,"musics":[{"id":1,"baseBeats":0.25,"scores":["e2[K],b1[L],c2[L],d2[K],c2[L],b1[L];a1[K],a1[L],)"
    R"(c2[L],e2[K],d2[L],c2[L];b1[KL],c2[L],d2[K],e2[K];c2[K],a1[K],a1[J];U,d2[K],f2[L],a2[K],g2[L],f2[L];e2[KL],)"
    R"(c2[L],e2[K],d2[L],c2[L];b1[K],b1[L],c2[L],d2[K],e2[K];c2[K],a1[K],a1[J]","A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],)"
    R"(A-1[L],a[L];A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];)"
    R"(A-1[L],a[L],A-1[L],a[L],A-1[L],a[L],A-1[L],a[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];c[L],c1[L],c[L],)"
    R"(c1[L],c[L],c1[L],c[L],c1[L];E-1[L],e[L],E-1[L],e[L],E-1[L],e[L],E-1[L],e[L];A-1[L],a[L],A-1[L],a[L],A-1[L],)"
    R"(a[L],A-1[L],a[L]"]},{"id":2,"baseBeats":0.25,"scores":["e2[J],c2[J];d2[J],b1[J];c2[J],a1[J];#g1[J],b1[J];)"
    R"(e2[J],c2[J];d2[J],b1[J];c2[K],e2[K],a2[J];#g2[I]","(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],)"
    R"((E-1.B-1)[L],(E-1.B-1)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L];(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],)"
    R"((E-1.B-1)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];)"
    R"((E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L],(E-1.B-1)[L]"]},)"
    R"({"id":3,"baseBeats":0.25,"scores":["e2[K],b1[L],c2[L],d2[K],c2[L],b1[L];a1[K],a1[L],c2[L],e2[K],d2[L],c2[L];)"
    R"(b1[KL],c2[L],d2[K],e2[K];c2[K],a1[K],a1[J];U,d2[K],f2[L],a2[K],g2[L],f2[L];e2[KL],c2[L],e2[K],d2[L],c2[L];)"
    R"(b1[K],b1[L],c2[L],d2[K],e2[K];c2[K],a1[K],a1[J]","A-1[L],e[L],c1[L],e[L],A-1[L],e[L],c1[L],e[L];A-1[L],e[L],)"
    R"(c1[L],e[L],A-1[L],e[L],c1[L],e[L];E-1[L],B-1[L],#g[L],B-1[L],E-1[L],B-1[L],#g[L],B-1[L];A-1[L],e[L],c1[L],)"
    R"(e[L],A-1[L],e[L],c1[L],e[L];d[L],a[L],f1[L],a[L],d[L],a[L],f1[L],a[L];c[L],g[L],e1[L],g[L],c[L],g[L],e1[L],)"
    R"(g[L];E-1[L],B-1[L],#g[L],B-1[L],E-1[L],B-1[L],#g[L],B-1[L];A-1[L],e[L],c1[L],e[L],A-1[L],e[L],c1[L],e[L]"]}]})";

// The fifth melody group of the first part holds two 3<...> runs in a row, separated by a comma
// like ordinary items; each needs its own closing bracket. The first two parts have eight groups
// per line and the third six. The second lines differ by part: a low note with three pairs, then
// eight repeated pairs, then octave swings such as #f and #f1, pitches 54 and 66.
const std::string_view jsonHappyNewYear =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"scores":["#c2[KL],(d2~#c2)[L],#c2[KL],d2[L];3<d2[L],e2[L],)"
    R"(#f2[L]>,e2[L],e2[L],#f2[J];e2[L],d2[L],e2[K],d2[L],#c2[L],b1[K];b1[J],b1[J];T,b1[K],3<a1[L],b1[L],#c2[L]>,)"
    R"(3<b1[L],#c2[L],d2[L]>;a1[K],#f1[K],e1[K],d1[L],#c1[L];(a.#c1)[K],#c1[L],e1[L],#g1[J];(e1.#g1)[K],e1[K],e1[J]",)"
    R"("#F-1[K],(a.#c1)[K],(a.#c1)[K],(a.#c1)[K];d[K],(#f.a)[K],(#f.a)[K],(#f.a)[K];A-1[K],(e.#c1)[K],(e.#c1)[K],)"
    R"((e.#c1)[K];E-1[K],(#g.b)[K],(#g.b)[K],(#g.b)[K];#F-1[K],(a.#c1)[K],(a.#c1)[K],(a.#c1)[K];d[K],(#f.a)[K],)"
    R"((#f.a)[K],(#f.a)[K];A-1[K],(e.#c1)[K],(e.#c1)[K],(e.#c1)[K];E-1[K],(#g.b)[K],(#g.b)[K],(#g.b)[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["a1[KL],a1[L],b1[K],#c2[K];b1[K],3<#g1[L],a1[L],b1[L]>,#f1[K],a1[K];b1[L],#c2[L],)"
    R"(b1[K],a1[L],#g1[L],#f1[K];(#c1.e1)[J],e1[J];#f1[K],d1[K],#c1[J];(b.d1)[KL],(#c1~b)[L],#c1[KL],#c1[L];e1[K],)"
    R"(d1[L],e1[L],#f1[J];(#c1.e1)[I]","(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],)"
    R"((#f.#c1)[L],(#f.#c1)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L];(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L];(A-1.e)[L],(A-1.e)[L],)"
    R"((A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L];(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],)"
    R"((#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L],(#f.#c1)[L];(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],)"
    R"((B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L],(B-1.#f)[L];(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L],(e.b)[L],)"
    R"((e.b)[L],(e.b)[L];(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L],(A-1.e)[L]"]},)"
    R"({"id":3,"baseBeats":0.25,"scores":["#f1[K],#g1[K],#g1[J];#f1[K],e1[L],#c1[L],#c1[J];#c1[KL],d1[L],#c1[KL],)"
    R"(#c1[L];e1[KL],#g1[L],#g1[J];a1[K],b1[K],#g1[K],#g1[L],#c2[L];#c2[KL],b1[L],e2[K],#c2[K]","#f[L],#f1[L],#f[L],)"
    R"(#f1[L],#f[L],#f1[L],#f[L],#f1[L];d[L],d1[L],d[L],d1[L],d[L],d1[L],d[L],d1[L];A-1[L],a[L],A-1[L],a[L],A-1[L],)"
    R"(a[L],A-1[L],a[L];e[L],e1[L],e[L],e1[L],e[L],e1[L],e[L],e1[L];#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L],#f[L],)"
    R"(#f1[L];#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L],#f[L],#f1[L]"]}]})";

// The second part repeats the melody of the first an octave higher, so c1 at 60 becomes c2 at 72
// and the top note becomes c3 at 84. Both parts have nine groups per line. The first group is an
// opening one: the melody starts with S and two short notes, while the second line holds only ST.
// Taking out that ST would bring the accompaniment in ahead of the melody it belongs to.
const std::string_view jsonHappyBirthDay =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["S,c1[LM],c1[M];d1[K],c1[K],f1[K];e1[J],c1[LM],)"
    R"(c1[M];d1[K],c1[K],g1[K];f1[J],c1[LM],c1[M];c2[K],a1[K],f1[K];e1[K],d1[K],#a1[LM],#a1[M];a1[K],f1[K],g1[K];)"
    R"(f1[JK]","ST;F-1[K],(a.c1)[K],(a.c1)[K];c[K],(e.g)[K],(e.g)[K];c[K],(e.g)[K],(e.g)[K];F-1[K],(a.c1)[K],)"
    R"((a.c1)[K];F-1[K],(a.c1)[K],(a.c1)[K];#A-1[K],(f.d1)[K],(f.d1)[K];F-1[L],(a.c1)[L],(a.c1)[L],c[L],(e.g)[L],)"
    R"((e.g)[L];F-1[K],(a.c1)[K],(a.c1)[K]"]},{"id":2,"baseBeats":0.25,"scores":["S,c2[LM],c2[M];d2[K],c2[K],f2[K];)"
    R"(e2[J],c2[LM],c2[M];d2[K],c2[K],g2[K];f2[J],c2[LM],c2[M];c3[K],a2[K],f2[K];e2[K],d2[K],#a2[LM],#a2[M];a2[K],)"
    R"(f2[K],g2[K];f2[JK]","ST;F-1[JK];c[JK];c[JK];F-1[JK];F-1[JK];#A-1[JK];F-1[KL],c[KL];F-1[JK]"]}]})";

// The same melody stands here three times, twice at one pitch and in the third part an octave
// higher, reaching c3 at 84. The second line of the first part comes back unchanged in the third;
// the middle part has its own, with two notes to most groups. A wrong note may thus need fixing in
// up to three places. Each line has nine groups, the first of them a short opening one that starts
// with S or TU.
const std::string_view jsonWishMerryChristMas =
    R"({"baseBpm":120,"musics":[{"id":1,"baseBeats":0.25,"scores":["S,d1[K];g1[K],g1[L],a1[L],g1[L],#f1[L];e1[K],)"
    R"(e1[K],e1[K];a1[K],a1[L],b1[L],a1[L],g1[L];#f1[K],d1[K],d1[K];b1[K],b1[L],c2[L],b1[L],a1[L];g1[K],e1[K],d1[L],)"
    R"(d1[L];e1[K],a1[K],#f1[K];g1[JK]","TU,d[L],(#f.a)[L],(#f.a)[L];G-1[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],)"
    R"((e.g)[K];A-1[K],(e.#c1)[K],(e.#c1)[K];d[K],(#f.a)[K],(#f.a)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];E-1[K],(g.b)[K],)"
    R"((g.b)[K];c[L],(e.g)[L],(e.g)[L],d[L],(#f.a)[L],(#f.a)[L];G-1[K],(b.d1)[K],(b.d1)[K]"]},{"id":2,)"
    R"("baseBeats":0.25,"scores":["S,d1[K];g1[K],g1[L],a1[L],g1[L],#f1[L];e1[K],e1[K],e1[K];a1[K],a1[L],b1[L],a1[L],)"
    R"(g1[L];#f1[K],d1[K],d1[K];b1[K],b1[L],c2[L],b1[L],a1[L];g1[K],e1[K],d1[L],d1[L];e1[K],a1[K],#f1[K];g1[JK]","TU,)"
    R"(d[LM],a[LM];G-1[KL],d[KL];c[KL],g[KL];A-1[KL],e[KL];d[KL],a[KL];B-1[KL],#f[KL];E-1[KL],B-1[KL];c[LM],g[LM],)"
    R"(d[LM],a[LM];G-1[KL],d[KL]"]},{"id":3,"baseBeats":0.25,"scores":["S,d2[K];g2[K],g2[L],a2[L],g2[L],#f2[L];e2[K],)"
    R"(e2[K],e2[K];a2[K],a2[L],b2[L],a2[L],g2[L];#f2[K],d2[K],d2[K];b2[K],b2[L],c3[L],b2[L],a2[L];g2[K],e2[K],d2[L],)"
    R"(d2[L];e2[K],a2[K],#f2[K];g2[JK]","TU,d[L],(#f.a)[L],(#f.a)[L];G-1[K],(b.d1)[K],(b.d1)[K];c[K],(e.g)[K],)"
    R"((e.g)[K];A-1[K],(e.#c1)[K],(e.#c1)[K];d[K],(#f.a)[K],(#f.a)[K];B-1[K],(#f.#d1)[K],(#f.#d1)[K];E-1[K],(g.b)[K],)"
    R"((g.b)[K];c[L],(e.g)[L],(e.g)[L],d[L],(#f.a)[L],(#f.a)[L];G-1[K],(b.d1)[K],(b.d1)[K]"]}]})";

// One part of 16 groups per line. The second line repeats the stacks on B-1, E-1, #F-1 and B-1
// four times. As a round ends and the next begins on the same stack, (B-1.#f.d1) appears twice in
// a row at each join, and both are needed to keep 16 groups. The last melody group closes with a
// 3<...> run, so its final note is the one that marks the end of that line.
const std::string_view jsonTakeMeToYourHeart =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["d1[KL],e1[L],d1[K];e1[K],#f1[K],g1[K];#f1[K],g1[L],)"
    R"(#f1[L],e1[K];d1[JK];(b.d1)[K],#c1[L],d1[L],#c1[K];b[KL],a[L],b[K];#a[K],3<b[L],#c1[L],d1[L]>,#c1[K];d1[J],)"
    R"(d1[K];d1[L],e1[L],d1[K],#c1[K];b[L],a[L],g[K],#f[K];#f[KL],#f[L],3<a[L],b[L],#c1[L]>;b[JK];b[KL],d1[L],#c1[K];)"
    R"(b[KL],a[L],g[K];#f[K],#f[K],g[K];#f[J],3<b[L],#c1[L],d1[L]>","(B-1.#f.d1)[JK];(E-1.B-1.g)[JK];)"
    R"((#F-1.#c.#a)[JK];(B-1.#f.d1)[JK];(B-1.#f.d1)[JK];(E-1.B-1.g)[JK];(#F-1.#c.#a)[JK];(B-1.#f.d1)[JK];)"
    R"((B-1.#f.d1)[JK];(E-1.B-1.g)[JK];(#F-1.#c.#a)[JK];(B-1.#f.d1)[JK];(B-1.#f.d1)[JK];(E-1.B-1.g)[JK];)"
    R"((#F-1.#c.#a)[JK];(B-1.#f.d1)[JK]"]}]})";

// The base tempo of 240 is the highest in these sheets, yet well below the 10000 that the parser
// accepts. The third part uses baseBeats 0.25 where the first two have 0.2. With no bpm in any
// part, a change to baseBpm reaches all three. They have eight, ten and eight groups per line. In
// the second part the second line swings between octaves, such as #A-1 and #a, pitches 46 and 58.
const std::string_view jsonLetHerGo =
    R"({"baseBpm":240,"musics":[{"id":1,"baseBeats":0.2,"scores":["#d1[K],g1[K],g1[K];a1[J],#a1[K];a1[KL],f1[L],)"
    R"(#d1[K];d1[K],d1[J];3<#d1[L],f1[L],g1[L]>,f1[K],#d1[L],f1[L];f1[K],c1[L],#a[L],3<c1[L],d1[L],#d1[L]>;)"
    R"((d1~c1)[L],c1[L],d1[K],#d1[K];d1[J],d1[K]","#D-1[K],(g.#a)[K],(g.#a)[K];F-1[K],(a.c1)[K],(a.c1)[K];D-1[K],)"
    R"((f.a)[K],(f.a)[K];G-1[K],(#a.d1)[K],(#a.d1)[K];#D-1[K],(g.#a)[K],(g.#a)[K];F-1[K],(a.c1)[K],(a.c1)[K];D-1[K],)"
    R"((f.a)[K],(f.a)[K];G-1[K],(#a.d1)[K],(#a.d1)[K]"]},{"id":2,"baseBeats":0.2,"scores":["#a[K],d1[L],c1[L],#a[K];)"
    R"(#a[K],c1[K],#a[K];c1[K],#d1[L],d1[L],c1[K];#a[J],#a[K];#a[K],#a[K],d1[L],c1[L];#a[K],g[L],f[L],a[K];(f.a)[K],)"
    R"(f[K],f[K];f[J],f[K];f[KL],f[L],g[K];g[L],f[L],f[K],3<g[L],a[L],#a[L]>","#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],)"
    R"(#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];F-1[L],f[L],F-1[L],f[L],F-1[L],f[L];#A-1[L],#a[L],#A-1[L],#a[L],)"
    R"(#A-1[L],#a[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L];F-1[L],f[L],)"
    R"(F-1[L],f[L],F-1[L],f[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];#A-1[L],#a[L],#A-1[L],#a[L],#A-1[L],#a[L];)"
    R"(#d[L],#d1[L],#d[L],#d1[L],#d[L],#d1[L]"]},{"id":3,"baseBeats":0.25,"scores":["d1[K],3<#a[L],c1[L],d1[L]>,)"
    R"(d1[K];(c1.#d1)[J],f1[K];f1[K],#d1[K],d1[K];d1[J],d1[K];d1[K],#d1[K],c1[L],#d1[L];(c1.#d1)[K],#d1[K],f1[L],)"
    R"(#d1[L];f1[KL],#d1[L],#d1[K];f1[J],#a1[K]","#A-1[K],(f.d1)[K],(f.d1)[K];#d[K],(g.#a)[K],(g.#a)[K];F-1[K],)"
    R"((a.c1)[K],(a.c1)[K];#A-1[K],(f.d1)[K],(f.d1)[K];#A-1[K],(f.d1)[K],(f.d1)[K];#d[K],(g.#a)[K],(g.#a)[K];F-1[K],)"
    R"((a.c1)[K],(a.c1)[K];#A-1[K],(f.d1)[K],(f.d1)[K]"]}]})";

// Groups are short in this sheet: in the first part the second line has just one [J] note in each.
// The three parts have six, eight and ten groups per line, and baseBeats goes from 0.2 to 0.25 in
// the last. In the second part each group of the second line is one pair written four times, such
// as (#d.#a), pitches 51 and 58. The instruments and alternatives lists have two entries for the
// two lines.
const std::string_view jsonRightHereWaitingForYou =
    R"({"baseBpm":90,"musics":[{"id":1,"baseBeats":0.2,"scores":["#g1[K],c2[L],#d2[L];(d2.f2)[K],g2[K];g2[KL],g2[L];)"
    R"(g2[J];#g2[L],g2[L],#d2[L],c2[L];d2[K],c2[K]","#G-1[J];#A-1[J];G-1[J];c[J];#G-1[J];#A-1[J]"],)"
    R"("instruments":["piano","piano"],"alternatives":["",""]},{"id":2,"baseBeats":0.2,"scores":["#d1[K],f1[L],d1[L];)"
    R"(#d1[K],g1[K];g1[L],#g1[L],#a1[K];#a1[K],#a1[K];(g1.#a1)[KL],#g1[L];#g1[KL],g1[L];(#d1.g1)[K],#g1[L],g1[L];)"
    R"(f1[J]","(#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L],(#d.#a)[L];(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L],(#G-1.#d)[L];(#d.#a)[L],(#d.#a)[L],)"
    R"((#d.#a)[L],(#d.#a)[L];(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]},{"id":3,"baseBeats":0.25,"scores":["g1[L],#a1[L],d2[L],#a1[L];#g1[L],#a1[L],c2[L],)"
    R"(#a1[L];3<#a1[L],c2[L],d2[L]>,c2[K];#a1[J];#a1[L],d2[L],#a1[K];c2[K],#a1[K];(#a1~#g1)[L],#g1[L],#a1[K];#a1[K],)"
    R"(#a1[K];#a1[L],c2[L],d2[L],g2[L];g2[K],#g2[K]","#d[J];#G-1[J];#A-1[J];#d[J];#d[J];#G-1[J];#A-1[J];#d[J];#d[J];)"
    R"(#d[J]"],"instruments":["piano","piano"],"alternatives":["",""]}]})";

// The second part lifts the melody of the first by an octave. Its top note d3 is pitch 86, ten
// below the end of the key table at c4, so one more octave would not fit. Both parts have nine
// groups per line. The opening group pairs ST and one melody note with an S and a few low notes in
// the second line; the two beginnings belong together and should be changed together.
const std::string_view jsonAuldSangSyne =
    R"({"baseBpm":80,"musics":[{"id":1,"baseBeats":0.25,"scores":["ST,c1[K];f1[KL],f1[L],f1[K],a1[K];g1[KL],f1[L],)"
    R"(g1[K],a1[K];f1[KL],f1[L],a1[K],c2[K];d2[JK],d2[K];c2[KL],a1[L],a1[K],f1[K];g1[KL],f1[L],g1[K],a1[K];f1[KL],)"
    R"(d1[L],d1[K],c1[K];f1[JK],T","S,c[K],g[K];F-1[J],c[J];c[J],g[J];F-1[J],c[J];#A-1[J],f[J];F-1[J],c[J];c[J],g[J];)"
    R"(#A-1[J],f[J];F-1[J],c[J]"]},{"id":2,"baseBeats":0.25,"scores":["ST,c2[K];f2[KL],f2[L],f2[K],a2[K];g2[KL],)"
    R"(f2[L],g2[K],a2[K];f2[KL],f2[L],a2[K],c3[K];d3[JK],d3[K];c3[KL],a2[L],a2[K],f2[K];g2[KL],f2[L],g2[K],a2[K];)"
    R"(f2[KL],d2[L],d2[K],c2[K];f2[JK],T","S,c[L],g[L],c1[L],e1[L];F-1[L],c[L],f[L],a[L],f[L],c[L],F-1[L],c[L];c[L],)"
    R"(g[L],c1[L],e1[L],c1[L],g[L],c[L],g[L];F-1[L],c[L],f[L],a[L],f[L],c[L],F-1[L],c[L];#A-1[L],f[L],#a[L],d1[L],)"
    R"(#a[L],f[L],#A-1[L],f[L];F-1[L],c[L],f[L],a[L],f[L],c[L],F-1[L],c[L];c[L],g[L],c1[L],e1[L],c1[L],g[L],c[L],)"
    R"(g[L];#A-1[L],f[L],#a[L],d1[L],#a[L],f[L],#A-1[L],f[L];F-1[L],c[L],f[L],a[L],f[L],c[L],F-1[L],c[L]"]}]})";

// A single long part with 20 groups per line at tempo 100. The second line is five rounds of pairs
// on E-1, A-1, B-1 and E-1, each a [K] pair followed by ST. The ST after the final pair counts as
// well, as the parser takes the end of a line from its last item. Rounds join on two equal E-1
// pairs, which makes it easy to lose one when editing; count the groups afterwards.
const std::string_view jsonRomeoJuliet =
    R"({"baseBpm":100,"musics":[{"id":1,"baseBeats":0.25,"scores":["b1[K],a1[K],3<b1[L],c2[L],d2[L]>,d2[L],c2[L];)"
    R"(c2[L],a1[L],c2[L],e2[L],g2[K],g2[K];#f2[L],g2[L],a2[L],g2[L],e2[K],#f2[K];g2[K],a2[K],g2[J];(e2.g2)[K],g2[K],)"
    R"(a2[K],g2[K];a2[K],e2[K],#f2[J];#f2[KL],e2[L],#f2[KL],g2[L];(e2.g2)[KL],#f2[L],g2[J];(e2.g2)[K],a2[L],a2[L],)"
    R"(g2[J];a2[K],g2[K],#f2[K],e2[L],#f2[L];#f2[K],a2[K],g2[J];g2[J],g2[J];g2[KL],a2[L],a2[K],g2[K];(#f2.a2)[KL],)"
    R"(a2[L],3<g2[L],a2[L],b2[L]>,a2[K];#f2[KL],g2[L],3<#f2[L],g2[L],a2[L]>,g2[K];g2[KL],#f2[L],e2[J];e2[L],#f2[L],)"
    R"(g2[K],a2[L],a2[L],a2[K];a2[L],(#f2~e2)[L],g2[L],#f2[L],g2[K],e2[K];#d2[K],e2[K],#f2[J];g2[KL],#f2[L],e2[J]",)"
    R"("(E-1.B-1)[K],ST;(A-1.e)[K],ST;(B-1.#f)[K],ST;(E-1.B-1)[K],ST;(E-1.B-1)[K],ST;(A-1.e)[K],ST;(B-1.#f)[K],ST;)"
    R"((E-1.B-1)[K],ST;(E-1.B-1)[K],ST;(A-1.e)[K],ST;(B-1.#f)[K],ST;(E-1.B-1)[K],ST;(E-1.B-1)[K],ST;(A-1.e)[K],ST;)"
    R"((B-1.#f)[K],ST;(E-1.B-1)[K],ST;(E-1.B-1)[K],ST;(A-1.e)[K],ST;(B-1.#f)[K],ST;(E-1.B-1)[K],ST"]}]})";

// The third part has a baseBeats of 0.125, the smallest value in these sheets; the first two use
// 0.2. All three take the base tempo of 160. The parts have six, ten and ten groups per line. The
// second line gets busier from the first part to the third: two [J] notes per group, and in the
// end eight [L] notes, with one [I] stack such as (G-1.d.b), pitches 43, 50 and 59, in between.
const std::string_view jsonHotelCalifornia =
    R"({"baseBpm":160,"musics":[{"id":1,"baseBeats":0.2,"scores":["(b.d1)[KL],#f1[L],e1[KL],#c1[L];b[KL],#c1[L],)"
    R"(d1[K],d1[K];#c1[K],b[L],#c1[L],b[J];a[I];(g.b)[K],a[L],b[L],d1[J];e1[L],#c1[L],a[L],b[L],d1[K],#c1[K]",)"
    R"("B-1[J],#f[J];E-1[J],B-1[J];A-1[J],e[J];d[J],a[J];B-1[J],#f[J];E-1[J],B-1[J]"]},{"id":2,"baseBeats":0.2,)"
    R"("scores":["(g.b)[KL],a[L],g[K],a[K];3<b[L],#c1[L],d1[L]>,d1[K],e1[K],d1[L],#c1[L];d1[K],e1[K],g1[J];a1[J],)"
    R"(a1[J];b1[K],a1[K],g1[K],a1[L],#f1[L];g1[K],#f1[K],e1[K],#f1[K];#f1[K],g1[K],#f1[K],e1[K];e1[J],e1[J];)"
    R"((b.d1)[K],#c1[K],#c1[K],d1[K];(b.d1)[K],e1[K],#f1[K],d1[L],e1[L]","(B-1.#f.d1)[I];(G-1.d.b)[I];(d.a.#f1)[I];)"
    R"((A-1.e.#c1)[I];(B-1.#f.d1)[I];(G-1.d.b)[I];(d.a.#f1)[I];(A-1.e.#c1)[I];(B-1.#f.d1)[I];(G-1.d.b)[I]"]},{"id":3,)"
    R"("baseBeats":0.125,"scores":["d1[KL],e1[L],g1[K],a1[K];b1[L],a1[L],b1[K],a1[K],b1[K];a1[KL],b1[L],#c2[K],)"
    R"(#c2[K];d2[J],d2[J];d2[L],#c2[L],e2[K],d2[K],d2[K];e2[K],3<d2[L],e2[L],#f2[L]>,#c2[K],d2[L],#c2[L];#c2[L],)"
    R"(b1[L],e2[K],e2[K],d2[K];d2[K],#c2[K],d2[J];d2[KL],#c2[L],b1[KL],#c2[L];d2[K],e2[K],e2[J]","B-1[L],#f[L],d1[L],)"
    R"(#f[L],B-1[L],#f[L],d1[L],#f[L];E-1[L],B-1[L],g[L],B-1[L],E-1[L],B-1[L],g[L],B-1[L];A-1[L],e[L],#c1[L],e[L],)"
    R"(A-1[L],e[L],#c1[L],e[L];d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],a[L];B-1[L],#f[L],d1[L],#f[L],B-1[L],#f[L],)"
    R"(d1[L],#f[L];E-1[L],B-1[L],g[L],B-1[L],E-1[L],B-1[L],g[L],B-1[L];A-1[L],e[L],#c1[L],e[L],A-1[L],e[L],#c1[L],)"
    R"(e[L];d[L],a[L],#f1[L],a[L],d[L],a[L],#f1[L],a[L];B-1[L],#f[L],d1[L],#f[L],B-1[L],#f[L],d1[L],#f[L];B-1[L],)"
    R"(#f[L],d1[L],#f[L],B-1[L],#f[L],d1[L],#f[L]"]}]})";

// The first part overrides the base tempo of 200 with 210 and uses baseBeats 0.25; the other two
// keep 200 and use 0.15. A part without bpm takes baseBpm, but baseBeats has no such fallback and
// must be given in each part. The parts have eight, ten and six groups per line. In the last one,
// 3<...> runs appear at the end of one group and in the middle of the next.
const std::string_view jsonBecauseILoveYou =
    R"({"baseBpm":200,"musics":[{"id":1,"baseBeats":0.25,"bpm":210,"scores":["f1[L],c1[L],e1[K],(d1~c1)[L],e1[L],)"
    R"(g1[K];f1[K],e1[L],f1[L],f1[J];f1[K],g1[K],f1[J];g1[K],g1[K],g1[J];f1[KL],g1[L],f1[K],g1[K];f1[L],g1[L],)"
    R"(3<f1[L],g1[L],a1[L]>,g1[L],a1[L],#a1[K];(g1.#a1)[K],c2[K],#a1[K],a1[L],(#a1~a1)[L];c2[KL],#a1[L],c2[J]","f[I];)"
    R"(d[I];#A-1[I];c[I];f[I];d[I];#A-1[I];c[I]"]},{"id":2,"baseBeats":0.15,"scores":["c2[L],#a1[L],c2[K],a1[L],)"
    R"(c2[L],#a1[K];#a1[K],f1[K],e1[K],d1[K];(a.c1)[K],c1[K],c1[J];c1[KL],c1[L],c1[J];c1[KL],d1[L],c1[KL],e1[L];)"
    R"(f1[KL],e1[L],f1[KL],e1[L];(d1.f1)[K],f1[K],e1[K],d1[L],c1[L];c1[I];c1[L],d1[L],c1[K],c1[L],c1[L],d1[K];d1[KL],)"
    R"(e1[L],d1[K],e1[K]","F-1[J],c[J];#A-1[J],f[J];F-1[J],c[J];c[J],g[J];F-1[J],c[J];#A-1[J],f[J];F-1[J],c[J];c[J],)"
    R"(g[J];F-1[J],c[J];#A-1[J],f[J]"]},{"id":3,"baseBeats":0.15,"scores":["g1[L],f1[L],g1[K],c2[K],#a1[K];c2[KL],)"
    R"(d2[L],c2[KL],d2[L];c2[L],d2[L],c2[K],d2[L],#a1[L],c2[K];c2[J],c2[J];#a1[L],g1[L],f1[K],c1[L],c1[L],3<c1[L],)"
    R"(d1[L],e1[L]>;c1[K],d1[K],3<c1[L],d1[L],e1[L]>,e1[L],d1[L]","G-1[J],d[J];c[J],g[J];f[J],c1[J];f[J],c1[J];)"
    R"(G-1[J],d[J];f[J],c1[J]"]}]})";

// Both parts have 14 groups per line, and the second plays the melody an octave higher, from a2 at
// 81 instead of a1 at 69. Within the melody, groups three to six return as groups seven to ten,
// written out in full. A note in that passage therefore occurs four times in the sheet. The next
// to last group is the odd one in the second line, with two low notes in the first part and four
// in the second.
const std::string_view jsonSakura =
    R"({"baseBpm":72,"musics":[{"id":1,"baseBeats":0.25,"scores":["a1[K],a1[K],b1[J];a1[K],a1[K],b1[J];a1[K],b1[K],)"
    R"(c2[K],b1[K];a1[K],b1[L],a1[L],f1[J];e1[K],c1[K],e1[K],f1[K];e1[K],e1[L],c1[L],b[J];a1[K],b1[K],c2[K],b1[K];)"
    R"(a1[K],b1[L],a1[L],f1[J];e1[K],c1[K],e1[K],f1[K];e1[K],e1[L],c1[L],b[J];a1[K],a1[K],b1[J];a1[K],a1[K],b1[J];)"
    R"(e1[K],f1[K],b1[L],a1[L],f1[K];e1[I]","A-1[I];A-1[I];A-1[I];d[I];A-1[I];E-1[I];A-1[I];d[I];A-1[I];E-1[I];)"
    R"(A-1[I];A-1[I];d[J],E-1[J];A-1[I]"]},{"id":2,"baseBeats":0.25,"scores":["a2[K],a2[K],b2[J];a2[K],a2[K],b2[J];)"
    R"(a2[K],b2[K],c3[K],b2[K];a2[K],b2[L],a2[L],f2[J];e2[K],c2[K],e2[K],f2[K];e2[K],e2[L],c2[L],b1[J];a2[K],b2[K],)"
    R"(c3[K],b2[K];a2[K],b2[L],a2[L],f2[J];e2[K],c2[K],e2[K],f2[K];e2[K],e2[L],c2[L],b1[J];a2[K],a2[K],b2[J];a2[K],)"
    R"(a2[K],b2[J];e2[K],f2[K],b2[L],a2[L],f2[K];e2[I]","A-1[J],e[J];A-1[J],e[J];A-1[J],e[J];d[J],a[J];A-1[J],e[J];)"
    R"(E-1[J],B-1[J];A-1[J],e[J];d[J],a[J];A-1[J],e[J];E-1[J],B-1[J];A-1[J],e[J];A-1[J],e[J];d[K],a[K],E-1[K],B-1[K];)"
    R"(A-1[J],e[J]"]}]})";

// The third part repeats the first without its opening group and ends on a1[K],U in place of the
// notes that lead onward. That gives nine groups per line in the first part and eight in the
// third, with four in the second. Groups where the second line has no note hold TU, which keeps
// their place in the count. Many melody groups have a V between the first note and the rest; keep
// it when changing the notes.
const std::string_view jsonFurellipse =
    R"({"baseBpm":70,"musics":[{"id":1,"baseBeats":0.25,"scores":["T,e2[M],#d2[M];e2[M],#d2[M],e2[M],b1[M],d2[M],)"
    R"(c2[M];a1[L],V,c1[M],e1[M],a1[M];b1[L],V,e1[M],#g1[M],b1[M];c2[L],V,e1[M],e2[M],#d2[M];e2[M],#d2[M],e2[M],)"
    R"(b1[M],d2[M],c2[M];a1[L],V,c1[M],e1[M],a1[M];b1[L],V,e1[M],c2[M],b1[M];a1[L],V,b1[M],c2[M],d2[M]","TU;TU;)"
    R"(A-1[M],e[M],a[M],V,U;E-1[M],e[M],#g[M],V,U;A-1[M],e[M],a[M],V,U;TU;A-1[M],e[M],a[M],V,U;E-1[M],e[M],#g[M],V,U;)"
    R"(A-1[M],e[M],a[M],V,U"]},{"id":2,"baseBeats":0.25,"scores":["e2[LM],g1[M],f2[M],e2[M];d2[LM],f1[M],e2[M],d2[M];)"
    R"(c2[LM],e1[M],d2[M],c2[M];b1[L],V,e1[M],e2[M],#d2[M]","c[M],g[M],c1[M],V,U;G-1[M],g[M],b[M],V,U;A-1[M],e[M],)"
    R"(a[M],V,U;E-1[M],e[M],e1[M],V,U"]},{"id":3,"baseBeats":0.25,"scores":["e2[M],#d2[M],e2[M],b1[M],d2[M],c2[M];)"
    R"(a1[L],V,c1[M],e1[M],a1[M];b1[L],V,e1[M],#g1[M],b1[M];c2[L],V,e1[M],e2[M],#d2[M];e2[M],#d2[M],e2[M],b1[M],)"
    R"(d2[M],c2[M];a1[L],V,c1[M],e1[M],a1[M];b1[L],V,e1[M],c2[M],b1[M];a1[K],U","TU;A-1[M],e[M],a[M],V,U;E-1[M],e[M],)"
    R"(#g[M],V,U;A-1[M],e[M],a[M],V,U;TU;A-1[M],e[M],a[M],V,U;E-1[M],e[M],#g[M],V,U;A-1[M],e[M],a[M],V,U"]}]})";

// The three parts share one tune in eight groups: the first two have identical melody lines and
// the third is an octave lower, starting on c1 at 60 instead of c2 at 72. The second lines follow
// the same order of low notes, c once, G-1 five times, c, then G-1, in three different figures. In
// the first part the fifth and sixth groups stack three names, (f.b.d1), where their neighbours
// have two.
const std::string_view jsonCancan =
    R"({"baseBpm":160,"musics":[{"id":1,"baseBeats":0.25,"scores":["c2[J];d2[L],f2[L],e2[L],d2[L];g2[K],g2[K];g2[L],)"
    R"(a2[L],e2[L],f2[L];d2[K],d2[K];d2[L],f2[L],e2[L],d2[L];c2[L],c3[L],b2[L],a2[L];g2[L],f2[L],e2[L],d2[L]","c[K],)"
    R"((e.g)[K];G-1[K],(b.d1)[K];G-1[K],(b.d1)[K];G-1[K],(b.d1)[K];G-1[K],(f.b.d1)[K];G-1[K],(f.b.d1)[K];c[K],)"
    R"((e.g)[K];G-1[K],(b.d1)[K]"]},{"id":2,"baseBeats":0.25,"scores":["c2[J];d2[L],f2[L],e2[L],d2[L];g2[K],g2[K];)"
    R"(g2[L],a2[L],e2[L],f2[L];d2[K],d2[K];d2[L],f2[L],e2[L],d2[L];c2[L],c3[L],b2[L],a2[L];g2[L],f2[L],e2[L],d2[L]",)"
    R"("c[L],c1[L],c[L],c1[L];G-1[L],g[L],G-1[L],g[L];G-1[L],g[L],G-1[L],g[L];G-1[L],g[L],G-1[L],g[L];G-1[L],g[L],)"
    R"(G-1[L],g[L];G-1[L],g[L],G-1[L],g[L];c[L],c1[L],c[L],c1[L];G-1[L],g[L],G-1[L],g[L]"]},{"id":3,"baseBeats":0.25,)"
    R"("scores":["c1[J];d1[L],f1[L],e1[L],d1[L];g1[K],g1[K];g1[L],a1[L],e1[L],f1[L];d1[K],d1[K];d1[L],f1[L],e1[L],)"
    R"(d1[L];c1[L],c2[L],b1[L],a1[L];g1[L],f1[L],e1[L],d1[L]","(c.g)[L],(c.g)[L],(c.g)[L],(c.g)[L];(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(c.g)[L],)"
    R"((c.g)[L],(c.g)[L],(c.g)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L]"]}]})";

// The first part runs at its own bpm of 150 and the other two at the base tempo of 160, so the
// sheet gets faster from the second part on. The parts have eight, six and ten groups per line.
// The second line of the third part does not repeat evenly: after two rounds of c, f, #A-1, #A-1
// it closes with one group on c and one on #A-1. The instruments and alternatives lists match the
// two lines of each part.
const std::string_view jsonCarnaval =
    R"({"baseBpm":160,"musics":[{"id":1,"baseBeats":0.25,"bpm":150,"scores":["(d1.f1)[K],g1[K],#a1[J];c2[K],#a1[K],)"
    R"(3<a1[L],#a1[L],c2[L]>,#a1[L],a1[L];g1[L],a1[L],#a1[K],a1[L],#a1[L],#a1[K];#a1[J],#a1[J];#a1[K],a1[L],f1[L],)"
    R"(#d1[J];f1[L],#d1[L],f1[L],(a1~g1)[L],c2[K],#d2[K];d2[KL],#d2[L],d2[K],#d2[K];#d2[K],#d2[K],#d2[J]",)"
    R"("(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L],)"
    R"((#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L];(#A-1.f)[L],(#A-1.f)[L],)"
    R"((#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L],(#A-1.f)[L];(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],)"
    R"((F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L],(F-1.c)[L];(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],(G-1.d)[L],)"
    R"((G-1.d)[L],(G-1.d)[L],(G-1.d)[L];(#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L],)"
    R"((#D-1.#A-1)[L],(#D-1.#A-1)[L],(#D-1.#A-1)[L]"],"instruments":["piano","piano"],"alternatives":["",""]},)"
    R"({"id":2,"baseBeats":0.25,"scores":["#a[L],c1[L],#a[K],c1[K],#a[K];#a[K],a[L],f[L],f[J];f[L],a[L],#a[L],a[L],)"
    R"(f[K],a[K];a[K],g[K],a[J];T,a[K],#a[J];#a[KL],g[L],a[KL],a[L]","G-1[I];#d[I];#A-1[I];F-1[I];G-1[I];#d[I]"],)"
    R"("instruments":["piano","piano"],"alternatives":["",""]},{"id":3,"baseBeats":0.25,"scores":["#d1[KL],f1[L],)"
    R"(g1[K],a1[K];a1[KL],g1[L],a1[KL],g1[L];f1[L],#d1[L],f1[L],g1[L],a1[K],g1[K];f1[K],g1[K],f1[J];#d1[L],#d1[L],)"
    R"(f1[L],a1[L],f1[K],d1[K];c1[K],#a[K],g[K],a[K];#a[K],a[K],f[J];f[KL],f[L],f[J];g[K],3<f[L],g[L],a[L]>,f[K],)"
    R"(f[K];f[L],a[L],f[K],f[K],f[K]","c[L],g[L],#d1[L],g[L],c[L],g[L],#d1[L],g[L];f[L],c1[L],a1[L],c1[L],f[L],c1[L],)"
    R"(a1[L],c1[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];)"
    R"(c[L],g[L],#d1[L],g[L],c[L],g[L],#d1[L],g[L];f[L],c1[L],a1[L],c1[L],f[L],c1[L],a1[L],c1[L];#A-1[L],f[L],d1[L],)"
    R"(f[L],#A-1[L],f[L],d1[L],f[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L];c[L],g[L],#d1[L],g[L],c[L],g[L],)"
    R"(#d1[L],g[L];#A-1[L],f[L],d1[L],f[L],#A-1[L],f[L],d1[L],f[L]"],"instruments":["piano","piano"],)"
    R"("alternatives":["",""]}]})";

}  // namespace keyfall::songsheet::sheets
