#include "common/cantilevers/computo_sbalzi.h"

#include <algorithm>
#include <cmath>

#include "runtime/format.h"

namespace dunor {

namespace {

const std::string kDiametroMaiuscolo = "\xC3\x98";  // Ø

// Characters as the reader counts them: a multi-byte sign is one.
int caratteri(const std::string& t) {
    int n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

double mostrato(double x) { return std::round(x * 100) / 100; }

}  // namespace

std::string CellaComputoSbalzo(const std::string& t, int rientro) {
    return "{\\f1\\fs17 " + t + "}" + std::to_string(rientro);
}

int RientroComputoSbalzo(const std::string& t, int base) { return base - (caratteri(t) + 6) % 7; }

std::string ValoreComputoSbalzo(const std::string& t, int base) {
    return CellaComputoSbalzo(t, RientroComputoSbalzo(t, base));
}

void OrdinaTotaliSbalzo(std::vector<TotaleComputoSbalzo>& t) {
    std::stable_sort(t.begin(), t.end(),
                     [](const TotaleComputoSbalzo& a, const TotaleComputoSbalzo& b) { return a.Diametro < b.Diametro; });
}

RigheComputoSbalzo TabellaTotaliSbalzo(const std::vector<TotaleComputoSbalzo>& t, int base) {
    RigheComputoSbalzo r;
    r.push_back({"{\\f1\\fs17 Diametro }21", "{\\f1\\fs17 L\\dn5\\fs12 tot\\fs17\\dn0\\b0  [m]}24",
                 "{\\f1\\fs17 Massa\\b0  [kg]}21"});
    for (const TotaleComputoSbalzo& x : t) {
        const std::string d = std::to_string(x.Diametro);
        r.push_back({CellaComputoSbalzo(kDiametroMaiuscolo + d, 29 - (1 + caratteri(d) + 6) % 7),
                     ValoreComputoSbalzo(rt::format_number(x.Lunghezza, "0.00"), base),
                     ValoreComputoSbalzo(rt::format_number(x.Massa, "0.00"), base)});
    }
    return r;
}

double MassaTotaleSbalzo(const std::vector<TotaleComputoSbalzo>& t) {
    double s = 0;
    for (const TotaleComputoSbalzo& x : t) s += mostrato(x.Massa);
    return s;
}

}  // namespace dunor
