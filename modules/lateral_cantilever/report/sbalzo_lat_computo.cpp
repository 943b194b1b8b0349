#include "modules/lateral_cantilever/report/sbalzo_lat_computo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/report/tabella_rtf.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

double centesimi(double v) { return std::round(v * 100) / 100; }

std::string gruppo(int n, int fi) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi); }

// The length after the first "=" of a bar label ("3ø12   L=350"), 0 without one.
double lunghezza_etichetta(const std::string& t) {
    const auto p = t.find('=');
    return p == std::string::npos ? 0 : rt::val(t.substr(p + 1));
}

RigaComputoSbalzoLat riga(std::string rif, int n, int fi, double L, double divisore, double peso) {
    RigaComputoSbalzoLat r;
    r.Riferimento = std::move(rif);
    r.Numero = n;
    r.Diametro = fi;
    r.Lunghezza = L;
    r.LunghezzaTotale = centesimi(L * n / 100);
    r.Massa = centesimi(PesoFerri(gruppo(n, fi), L, 1, peso));
    r.Divisore = divisore;
    return r;
}

// The blanks before a cell: 11 − ((Len(t) + 6) Mod 7).
std::string cella(const std::string& t, int rientro = -1) {
    if (rientro < 0) rientro = 11 - (static_cast<int>(t.size()) + 6) % 7;
    return "{\\f1\\fs17 " + t + "}" + std::to_string(rientro);
}

}  // namespace

ComputoSbalzoLat ComputoSbalzoLatDa(const DatiSbalzoLat& d, const RisultatiSbalzoLat& r, const StatoArmature& a,
                                    double PesoSpecAcciaio) {
    ComputoSbalzoLat c;
    const double i = d.InterasseTravetti / 100, w = r.InterasseContrappeso / 100.0;
    const FerriLongTab& f = a.Ferri;
    for (int k = 1; k <= a.NumFerri; ++k) {
        const std::string tipo = rt::trim(f.TipoFerro(k).str());
        const bool contrappeso = tipo == "dir_sup" || tipo == "dir_inf";
        const std::string rif = "Pos. " + std::to_string(f.NumPosizione(k)) +
                                (contrappeso ? std::string(" - travetto di contrappeso")
                                             : " -  passo " + rt::number_text(d.InterasseTravetti) + " cm");
        c.Righe.push_back(riga(rif, f.NumFerriGruppo(k), f.Diametro(k), lunghezza_etichetta(f.TestoFerro(k).str()),
                               contrappeso ? w : i, PesoSpecAcciaio));
    }
    // Per metre of cantilever: the distribution bars across the span, the curb, the increment.
    const int passo_rip = std::max(r.PassoRipartizione, 1);
    const int q_rip = 1 + rt::int_div(d.LuceSbalzo - d.BaseTraveBordo / 2, passo_rip);
    c.Righe.push_back(riga("Ripartitori sbalzo", q_rip, r.DiametroRipartizione, 100, 1, PesoSpecAcciaio));
    c.Righe.push_back(riga("Cordolo sbalzo", 2, 10, 100, 1, PesoSpecAcciaio));
    c.Righe.push_back(riga("Incremento arm. primi 3 travetti", 3, 12, 100, 1, PesoSpecAcciaio));
    // The stirrups of one counterweight joist, as many as its length holds at their spacing.
    const double Ls = a.NumStaffe >= 1 ? a.Staffe.LunghezzaStaffa(1) : 0;
    const int passo = std::max(r.PassoStaffe, 1);
    const int q_st = r.PassoStaffe > 0 ? 1 + rt::int_div(r.LunghezzaTraveContrappeso, passo) : 0;
    c.Righe.push_back(riga("Staffe travetto contrappeso", q_st, r.DiametroStaffeTravetto, Ls, w, PesoSpecAcciaio));

    // Per metre of cantilever, grouped by diameter and sorted.
    std::vector<VoceComputoFerri> voci;
    for (const RigaComputoSbalzoLat& x : c.Righe) {
        VoceComputoFerri v;
        v.Diametro = x.Diametro;
        v.LunghezzaTotale = std::round(x.LunghezzaTotale * 100 / x.Divisore) / 100;
        v.Massa = centesimi(x.Massa / x.Divisore);
        voci.push_back(v);
    }
    c.TotaliAlMetro = TotaliPerDiametro(voci);
    std::stable_sort(c.TotaliAlMetro.begin(), c.TotaliAlMetro.end(),
                     [](const TotaleDiametro& a1, const TotaleDiametro& a2) { return a1.Diametro < a2.Diametro; });
    for (const TotaleDiametro& t : c.TotaliAlMetro) c.PesoTotaleAlMetro += centesimi(t.Massa);
    c.PesoTotaleAlMetro = centesimi(c.PesoTotaleAlMetro);
    return c;
}

void CreaRTF_tabelleSbalzoLat(platform::RichTextBox& box, const ComputoSbalzoLat& c, int& NumTabella) {
    const std::string kO = "\\'d8";
    const int righe = static_cast<int>(c.Righe.size()) + 1;
    TableCells t(6, righe);
    t(1, 1) = "{\\f1\\fs17 Riferimento}14";
    t(2, 1) = "{\\f1\\fs17 Q.\\fs14 tà}9";
    t(3, 1) = "{\\f1\\fs17 " + kO + "\\b0  [mm]}6";
    t(4, 1) = "{\\f1\\fs17 L\\b0  [cm]}7";
    t(5, 1) = "{\\f1\\fs17 L\\dn5\\fs12 tot\\fs17\\dn0\\b0  [m]}6";
    t(6, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}3";
    for (int k = 0; k < righe - 1; ++k) {
        const RigaComputoSbalzoLat& x = c.Righe[k];
        const int r = k + 2;
        t(1, r) = cella(rtf_escape(x.Riferimento), 2);
        t(2, r) = cella(std::to_string(x.Numero));
        t(3, r) = cella(std::to_string(x.Diametro));
        t(4, r) = cella(rt::format_number(x.Lunghezza, "0"));
        t(5, r) = cella(rt::format_number(x.LunghezzaTotale, "0.00"));
        t(6, r) = cella(rt::format_number(x.Massa, "0.00"));
    }
    ScriviDidascaliaTabella(box, "Tab. " + std::to_string(++NumTabella) + " - Lista armature principali e secondarie");
    ScriviTabellaRTF(box, righe, 6, t, "L", "L", "3020;1380;1380;1380;1380;1380");
    box.SetSelText("\r\n\r\n\r\n");

    const int gruppi = static_cast<int>(c.TotaliAlMetro.size()) + 1;
    TableCells s(3, gruppi);
    s(1, 1) = "{\\f1\\fs17 Diametro }21";
    s(2, 1) = "{\\f1\\fs17 L\\dn5\\fs12 tot\\fs17\\dn0\\b0  [m]}24";
    s(3, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}21";
    for (int k = 0; k < gruppi - 1; ++k) {
        const TotaleDiametro& g = c.TotaliAlMetro[k];
        const std::string fi = std::to_string(g.Diametro);
        s(1, k + 2) = cella(kO + fi, 29 - (1 + static_cast<int>(fi.size()) + 6) % 7);
        const std::string l = rt::format_number(g.Lunghezza, "0.00"), m = rt::format_number(g.Massa, "0.00");
        s(2, k + 2) = cella(l, 29 - (static_cast<int>(l.size()) + 6) % 7);
        s(3, k + 2) = cella(m, 29 - (static_cast<int>(m.size()) + 6) % 7);
    }
    ScriviDidascaliaTabella(box, "Tab. " + std::to_string(++NumTabella) + " - Totali per metro di sbalzo");
    ScriviTabellaRTF(box, gruppi, 3, s, "L", "L", "3300;3310;3310");
    box.SetSelText("\r\n\r\n\r\n");
}

}  // namespace dunor
