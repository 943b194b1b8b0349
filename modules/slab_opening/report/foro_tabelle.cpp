// The bar schedules of the slab opening's report.
#include "modules/slab_opening/report/foro_tabelle.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

const std::string kFi = "\xC3\xB8";      // ø
const std::string kFiMaiuscolo = "\xC3\x98";  // Ø

int caratteri(std::string_view s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
std::string F(double v, const char* p) { return rt::format_number(v, p); }
// A cell: the text in a group of Verdana 8.5 points after k blanks.
std::string cella(std::string_view testo, int k) {
    return "{\\f1\\fs17 " + rtf_escape(testo) + "}" + std::to_string(std::max(k, 0));
}
// As the row prints it, to the hundredth: the totals add up to what the reader sees.
double stampato(double x) { return std::round(x * 100) / 100; }

double peso(std::string_view s, double L, double k, double PesoSpecAcciaio) {
    return PesoSpecAcciaio > 0 ? PesoFerri(s, L, k, PesoSpecAcciaio) : PesoFerri(s, L, k);
}

// Whole numbers as the count rounds them: ties to even.
double intero(double x) { return std::nearbyint(x); }

}  // namespace

std::string NomeTraveFerroForo(const RisultatiForo& r, int i) {
    const int U = r.Sup.NumFerriSup + r.Sup.NumFerriInf;
    const int S = U + r.Sin.NumFerriSup + r.Sin.NumFerriInf;
    const int I = S + r.Inf.NumFerriSup + r.Inf.NumFerriInf;
    const int D = I + r.Des.NumFerriSup + r.Des.NumFerriInf;
    if (i <= U) return "trave superiore";
    if (i <= S) return "trave sinistra";
    if (i <= I) return "trave inferiore";
    if (i <= D) return "trave destra";
    return "";
}

std::vector<RigaComputoForo> RigheFerriForo(const StatoArmature& a, const RisultatiForo& r, double PesoSpecAcciaio) {
    std::vector<RigaComputoForo> v;
    for (int i = 1; i <= a.NumFerri; ++i) {
        RigaComputoForo x;
        x.Riferimento = "Pos. " + std::to_string(a.Ferri.NumPosizione(i)) + " - " + NomeTraveFerroForo(r, i);
        x.Diametro = a.Ferri.Diametro(i);
        const std::string testo = a.Ferri.TestoFerro(i).str();
        const auto uguale = testo.find('=');
        x.Lunghezza = uguale == std::string::npos ? 0 : rt::val(testo.substr(uguale + 1));
        x.Numero = a.Ferri.NumFerriGruppo(i);
        x.LunghezzaTotale = x.Lunghezza * x.Numero / 100;
        x.Massa = peso(std::to_string(a.Ferri.NumFerriGruppo(i)) + kFi + std::to_string(x.Diametro), x.Lunghezza, 1,
                       PesoSpecAcciaio);
        v.push_back(std::move(x));
    }
    return v;
}

std::vector<RigaComputoForo> RigheStaffeForo(const StatoArmature& a, double PesoSpecAcciaio) {
    static constexpr struct {
        int blocco;
        const char* nome;
    } kOrdine[] = {{1, "staffe trave superiore "}, {3, "staffe trave inferiore "},
                   {2, "staffe trave sinistra "}, {4, "staffe trave destra "}};
    std::vector<RigaComputoForo> v;
    for (const auto& o : kOrdine) {
        const int b = o.blocco;
        if (b > a.NumStaffe) continue;
        RigaComputoForo x;
        x.Riferimento = o.nome;
        x.Diametro = a.Staffe.FiBloc(b);
        const double L = intero(a.Staffe.Lbloc(b)), p = intero(a.Staffe.PasBloc(b));
        // Positions over the block's length, each of legs / 2 stirrups; a spacing of 0 lays none.
        const double posizioni = p > 0 ? std::trunc(L / p) + 1 : 0;
        x.Numero = posizioni * a.Staffe.BracBloc(b) / 2;
        x.Lunghezza = a.Staffe.LunghezzaStaffa(b);
        x.LunghezzaTotale = x.Lunghezza * x.Numero / 100;
        x.Massa = peso("1" + kFi + std::to_string(x.Diametro), x.Lunghezza, x.Numero, PesoSpecAcciaio);
        v.push_back(std::move(x));
    }
    return v;
}

std::vector<GruppoDiametroForo> TotaliDiametroForo(const std::vector<RigaComputoForo>& ferri,
                                                   const std::vector<RigaComputoForo>& staffe) {
    std::vector<GruppoDiametroForo> g;
    const auto aggiungi = [&](const RigaComputoForo& x) {
        if (x.Diametro <= 0) return;
        auto it = std::find_if(g.begin(), g.end(), [&](const GruppoDiametroForo& y) { return y.Diametro == x.Diametro; });
        if (it == g.end()) {
            if (g.size() >= 50) return;
            g.push_back({x.Diametro, 0, 0});
            it = g.end() - 1;
        }
        it->Lunghezza += stampato(x.LunghezzaTotale);
        it->Massa += stampato(x.Massa);
    };
    for (const auto& x : ferri) aggiungi(x);
    for (const auto& x : staffe) aggiungi(x);
    std::stable_sort(g.begin(), g.end(),
                     [](const GruppoDiametroForo& a, const GruppoDiametroForo& b) { return a.Diametro < b.Diametro; });
    return g;
}

TabelleScritteForo CreaFileRTF_Tabelle(ScrittoreForo& w) {
    TabelleScritteForo out;
    const StatoArmature empty;
    const StatoArmature& a = w.c.Armature ? *w.c.Armature : empty;
    const double ps = w.m.PesoSpecAcciaio;
    const std::vector<RigaComputoForo> ferri = RigheFerriForo(a, w.r, ps);
    const std::vector<RigaComputoForo> staffe = RigheStaffeForo(a, ps);
    const auto scrivi = [&](const std::string& titolo, const TableCells& T, int R, int C, const char* larghezze) {
        ++w.NumTabella;
        const std::string didascalia = "Tab. " + std::to_string(w.NumTabella) + titolo;
        ScriviDidascaliaTabella(w.box, didascalia);
        w.sinistra();
        ScriviTabellaRTF(w.Font, w.box, R, C, T, "L", "L", larghezze);
        w.sinistra();
        w.acapo(3);
        out.Scritte.push_back({didascalia, T, C, R});
    };

    // Schedule 1: the bars, then the stirrup sets.
    {
        const int R = 1 + static_cast<int>(ferri.size() + staffe.size());
        TableCells T(6, R);
        T(1, 1) = "{\\f1\\fs17 Riferimento}10";
        T(2, 1) = "{\\f1\\fs17 " + rtf_escape(kFiMaiuscolo) + "\\b0  [mm]}7";
        T(3, 1) = "{\\f1\\fs17 L\\b0  [cm]}8";
        T(4, 1) = "{\\f1\\fs17 Q.ta}9";
        T(5, 1) = "{\\f1\\fs17 L\\f1\\dn5\\fs12 tot\\dn0\\fs17\\b0  [m]}7";
        T(6, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}4";
        int riga = 2;
        for (const auto* righe : {&ferri, &staffe}) {
            for (const RigaComputoForo& x : *righe) {
                const std::string d = std::to_string(x.Diametro), L = F(x.Lunghezza, "0"),
                                  n = rt::number_text(x.Numero), Lt = F(x.LunghezzaTotale, "0.00"),
                                  M = F(x.Massa, "0.00");
                T(1, riga) = cella(x.Riferimento, 2);
                T(2, riga) = cella(d, 12 - (caratteri(d) + 1) % 2);
                T(3, riga) = cella(L, 11 - caratteri(L) % 2);
                T(4, riga) = cella(n, 12 - (caratteri(n) + 1) % 2);
                T(5, riga) = cella(Lt, 11 - caratteri(Lt) % 3);
                T(6, riga) = cella(M, 10 - caratteri(M) % 2);
                ++riga;
            }
        }
        scrivi(" - Lista armature principali e secondarie", T, R, 6, "2420;1500;1500;1500;1500;1500");
    }

    // Schedule 2: the totals by diameter.
    {
        const std::vector<GruppoDiametroForo> g = TotaliDiametroForo(ferri, staffe);
        const int R = 1 + static_cast<int>(g.size());
        TableCells T(3, R);
        T(1, 1) = "{\\f1\\fs17 Diametro }19";
        T(2, 1) = "{\\f1\\fs17 L\\f1\\dn5\\fs12 tot\\dn0\\fs17\\b0  [m]}20";
        T(3, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}17";
        int riga = 2;
        for (const GruppoDiametroForo& x : g) {
            const std::string d = kFiMaiuscolo + std::to_string(x.Diametro), Lt = F(x.Lunghezza, "0.00"),
                              M = F(x.Massa, "0.00");
            T(1, riga) = cella(d, 25 - caratteri(d) % 2);
            T(2, riga) = cella(Lt, 23 - caratteri(Lt) % 4);
            T(3, riga) = cella(M, 23 - caratteri(M) % 4);
            out.PesoTotale += x.Massa;
            ++riga;
        }
        scrivi(" - Armature totali per diametro", T, R, 3, "3310;3305;3305");
    }
    return out;
}

}  // namespace dunor
