#include "gameplay/click_melody/click_melodies.h"

namespace keyfall::gameplay {

// Jingle Bells, traditional: the chorus, the verse, the chorus again and a closing tag.
const std::string_view notesJingleBell =
    R"(e3,e3,e3,e3,e3,e3,e3,g3,c3,d3,e3,f3,f3,f3,f3,f3,e3,e3,e3,e3,d3,d3,e3,d3,g3,e3,e3,e3,e3,e3,e3,e3,g3,c3,d3,e3,)"
    R"(f3,f3,f3,f3,f3,e3,e3,e3,g3,g3,f3,d3,c3,g2,e3,d3,c3,g2,g2,g2,e3,d3,c3,a2,a2,f3,e3,d3,b2,g3,g3,f3,d3,e3,g2,e3,)"
    R"(d3,c3,g2,g2,e3,d3,c3,a2,a2,f3,e3,d3,g3,g3,g3,g3,a3,g3,f3,d3,c3,g3,e3,e3,e3,e3,e3,e3,e3,g3,c3,d3,e3,f3,f3,f3,)"
    R"(f3,f3,e3,e3,e3,e3,d3,d3,e3,d3,g3,e3,e3,e3,e3,e3,e3,e3,g3,c3,d3,e3,f3,f3,f3,f3,f3,e3,e3,e3,g3,g3,f3,d3,c3,)"
    R"(c3.e3,g3,c3.e3.g3,c4,g3,e3,c3,c3.e3.g3)";

// Our own tune over C, G, A minor and F: an opening, two phrases, a bridge, the phrases again, an ending.
const std::string_view notesSeeYouAgain =
    R"(c1.e1.g1,g2,e2,c2,g.d1,d2,b2,g2,a.c1.e1,c2,e2,a2,f1.a1.c2,c2,f2,a2,c1.e2,e2,g2,e2,d2,c2,d2,e2,g.d2,d2,g2,d2,)"
    R"(b2,a2,g2.g2,d2,a.e2,e2,a2,g2,e2,d2,c2,e2,f1.a1.c2,c2,f2,e2,d2,c2,a1,c2,c1.e1.g1,g2,e2,g2,c3,b2,g2,e2,g.d1,d2,)"
    R"(g2,b2,d3,c3,b2,g2,a.c1.e1,e2,a2,c3,b2,a2,e2,c2,f1.a1,a2,g2,f2,e2,d2,c2,d2,a.e1,c3,c3,b2,a2,b2,c3,e3,f1.a1.c2,)"
    R"(d3,c3,a2,f2,a2,c3,d3,c1.e1.g1,e3,d3,c3,g2,c3,e3,g3,g.d1.g1,f3,e3,d3,b2,d3,f3,a3,a.e1,g3,e3,c3,a2,c3,e3,g3,)"
    R"(f1.a1.c2,f3,e3,d3,a2,d3,f3,e3,c1.e1,e3,d3,c3,g2,e2,g2,c3,g.d1,d3,b2,g2,d2,g2,b2,d3,c1.e2,e2,g2,e2,d2,c2,d2,e2,)"
    R"(g.d2,d2,g2,d2,b2,a2,g2.g2,d2,a.e2,e2,a2,g2,e2,d2,c2,e2,f1.a1.c2,c2,f2,e2,d2,c2,a1,c2,c1.e1.g1,g2,e2,g2,c3,b2,)"
    R"(g2,e2,g.d1,d2,g2,b2,d3,c3,b2,g2,a.c1.e1,e2,a2,c3,b2,a2,e2,c2,f1.a1,a2,g2,f2,e2,d2,c2,d2,c1.e1.g1,e2,d2,c2,e2,)"
    R"(g2,c3,e3,f1.a1,d3,c3,a2,f2,a2,c3,f3,g1.d2,e3,d3,b2,g2.g2,b2,d3,g3,c2.e2,g3,e3,c3,a3,g3,e3,d3,f1.a1.c2,c3,d3,)"
    R"(e3,f3,g3,a3,b3,g.d1.g1,g3,f3,e3,d3,c3,b2,g2,e2,d2,c2,d2,G-1.c,e2,g2,c3,c1.e1.g1,c4)";

}  // namespace keyfall::gameplay
