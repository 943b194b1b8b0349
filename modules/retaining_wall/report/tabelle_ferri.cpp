// The wall report's bar schedule and its totals per diameter.
#include "modules/retaining_wall/report/tabelle_ferri.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }

// The number after the first "=" of a label ("5ø12/m   L=374" → 374); none: 0.
double dopo_uguale(const std::string& s) {
    const auto i = s.find('=');
    return i == std::string::npos ? 0 : rt::val(std::string_view(s).substr(i + 1));
}

std::string barre(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

// "{\f1\fs18 t}pad" with the pad A − ((Len(t) + 5) mod 6).
std::string cella(const std::string& apertura, const std::string& t, int A, int len = -1) {
    const int n = len >= 0 ? len : static_cast<int>(t.size());
    return "{" + apertura + " " + t + "}" + std::to_string(A - (n + 5) % 6);
}

RigaSchedaFerriMuro zona(const char* nome, const ZonaRipartitoriMuro& z, double ps) {
    const int d = static_cast<int>(rt::val(rt::trim(z.Diametro)));
    RigaSchedaFerriMuro r{nome, z.Numero, d, "100", static_cast<double>(z.Numero), 0};
    r.Massa = d > 0 ? PesoFerri(barre(1, d), 100, 1, ps) * z.Numero : 0;
    return r;
}

}  // namespace

std::vector<RigaSchedaFerriMuro> SchedaFerriMuro(const DatiMuro& d, const FerriTabelleMuro& f, double ps) {
    std::vector<RigaSchedaFerriMuro> v;
    if (f.Armature) {
        const FerriLongTab& t = f.Armature->Ferri;
        for (int i = 1; i <= f.Armature->NumFerri; ++i) {
            const std::string tipo{rt::trim(t.TipoFerro(i).str())};
            const bool spezzato = f.FerriAttesa && tipo.size() >= 4 &&
                                  (tipo.compare(tipo.size() - 4, 4, "_sin") == 0 || tipo.compare(tipo.size() - 4, 4, "_des") == 0);
            const double L = spezzato ? dopo_uguale(t.EtichettaFe1(i).str()) + dopo_uguale(t.EtichettaFe2(i).str())
                                      : dopo_uguale(t.TestoFerro(i).str());
            RigaSchedaFerriMuro r;
            r.Riferimento = "Pos. " + std::to_string(t.NumPosizione(i));
            r.Numero = t.NumFerriGruppo(i);
            r.Diametro = t.Diametro(i);
            r.Lunghezza = F(L, "0");
            r.LunghezzaTotale = r.Numero * L / 100;
            r.Massa = PesoFerri(barre(r.Numero, r.Diametro), L, 1, ps);
            v.push_back(r);
        }
    }
    v.push_back(zona("Ripart. mens. vert. inf.", f.Inferiori, ps));
    v.push_back(zona("Ripart. mens. vert. sup.", f.Superiori, ps));
    v.push_back(zona("Ripart. fondazione", f.Fondazione, ps));
    if (d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0)
        v.push_back(zona("Ripartitori sperone", f.Dente, ps));
    if (d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0) v.push_back(zona("Ripart. mensola aerea", f.Mensola, ps));
    RigaSchedaFerriMuro l{"Legature", f.NumLegature, f.FiLegatura, "", f.LunghezzaLegature / 100, 0};
    l.Massa = f.FiLegatura > 0 ? PesoFerri(barre(1, f.FiLegatura), f.LunghezzaLegature, 1, ps) : 0;
    v.push_back(l);
    return v;
}

std::vector<TotaleDiametro> TotaliFerriMuro(const std::vector<RigaSchedaFerriMuro>& righe) {
    std::vector<VoceComputoFerri> voci;
    for (const auto& r : righe) voci.push_back({0, r.Diametro, r.Numero, 0, r.LunghezzaTotale, r.Massa});
    std::vector<TotaleDiametro> t = TotaliPerDiametro(voci);
    std::stable_sort(t.begin(), t.end(), [](const TotaleDiametro& a, const TotaleDiametro& b) { return a.Diametro < b.Diametro; });
    return t;
}

double PesoFerriTabelle(const std::vector<TotaleDiametro>& totali) {
    double p = 0;
    // Each group as its row prints it, to the kilogram (half a kilogram up).
    for (const auto& t : totali) p += std::round(std::round(t.Massa * 100) / 100);
    return p;
}

double CreaFileRTF_tabelleFe(ScrittoreRelazioneMuro& w, const FerriTabelleMuro& f) {
    const std::vector<RigaSchedaFerriMuro> righe = SchedaFerriMuro(w.d, f, w.c.MaterialiProgetto.PesoSpecAcciaio);
    const std::vector<TotaleDiametro> totali = TotaliFerriMuro(righe);
    const std::string f18 = "\\f1\\fs18";

    TableCells s(6, static_cast<int>(righe.size()) + 1);
    const char* intestazione[] = {"{\\f1\\fs16 Riferimento}10", "{\\f1\\fs16 Q.\\fs14 t\\'e0}9",
                                  "{\\f1\\fs16 \\'d8\\b0  [mm]}7", "{\\f1\\fs16 L\\b0  [cm]}8",
                                  "{\\f1\\fs16 L\\f1\\dn5\\fs14 tot\\dn0\\fs16\\b0  [m]}7", "{\\f1\\fs16 Massa\\b0  [kg]}4"};
    for (int k = 0; k < 6; ++k) s(k + 1, 1) = intestazione[k];
    int r = 2;
    for (const auto& x : righe) {
        const bool barra = x.Riferimento.rfind("Pos. ", 0) == 0;
        s(1, r) = barra ? "{" + f18 + " " + x.Riferimento + "}2" : "{\\f1 " + x.Riferimento + "}2";
        s(2, r) = cella(barra ? f18 : "\\f1", std::to_string(x.Numero), 11);
        s(3, r) = cella(f18, std::to_string(x.Diametro), 12);
        s(4, r) = x.Lunghezza.empty() ? cella(f18, "var.", 13) : cella(f18, x.Lunghezza, 11);
        s(5, r) = cella(f18, F(x.LunghezzaTotale, "0.00"), 10);
        s(6, r) = cella(f18, F(x.Massa, "0.00"), 9);
        ++r;
    }
    w.didascalia(" - Armature principali e secondarie");
    w.tabella(s, "2420;1500;1500;1500;1500;1500", "C");
    w.acapo(3);

    TableCells t(3, static_cast<int>(totali.size()) + 1);
    t(1, 1) = "{\\f1\\fs16 Diametro }19";
    t(2, 1) = "{\\f1\\fs16 L\\f1\\dn5\\fs14 tot\\dn0\\fs16\\b0  [m]}21";
    t(3, 1) = "{\\f1\\fs16 Massa\\b0  [kg]}19";
    r = 2;
    for (const auto& x : totali) {
        const std::string d = std::to_string(x.Diametro);
        t(1, r) = "{" + f18 + " \\'d8" + d + "}" + std::to_string(25 - (static_cast<int>(d.size()) + 1 + 5) % 6);
        t(2, r) = cella(f18, F(x.Lunghezza, "0.00"), 25);
        t(3, r) = cella(f18, F(x.Massa, "0.00"), 25);
        ++r;
    }
    w.didascalia(" - Totali per diametro");
    w.tabella(t, "3300;3310;3310", "C");
    w.acapo(3);
    return PesoFerriTabelle(totali);
}

}  // namespace dunor
