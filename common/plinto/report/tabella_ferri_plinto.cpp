#include "common/plinto/report/tabella_ferri_plinto.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/report/cornice_relazione.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string F(double v, const char* p) { return relazione::ScrittoreRelazione::F(v, p); }
std::string cella_lista(const std::string& t) {
    return "{\\f1\\fs17 " + t + "}" + std::to_string(SpaziListaFerriPlinto(static_cast<int>(rt::len(t))));
}
std::string cella_totali(const std::string& t) {
    return "{\\f1\\fs17 " + t + "}" + std::to_string(SpaziTotaliFerriPlinto(static_cast<int>(rt::len(t))));
}
const std::string kAcapo = "\r\n";
// To the hundredth, as the table prints it (whatever the user's decimal separator).
double centesimi(double v) { return std::round(v * 100) / 100; }

}  // namespace

double LunghezzaDaDistinta(const std::string& testo) {
    const auto i = testo.find('=');
    return rt::val(i == std::string::npos ? std::string_view(testo) : std::string_view(testo).substr(i + 1));
}

int SpaziListaFerriPlinto(int n) { return SpaziAllineamento(12, 7, n); }
int SpaziTotaliFerriPlinto(int n) { return SpaziAllineamento(27, 7, n); }

std::vector<RigaFerroPlinto> ListaFerriPlinto(const StatoArmature& a, double ps) {
    std::vector<RigaFerroPlinto> v;
    const FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= a.NumFerri; ++i) {
        RigaFerroPlinto r;
        r.Posizione = f.NumPosizione(i);
        r.Numero = f.NumFerriGruppo(i);
        r.Diametro = f.Diametro(i);
        r.L = LunghezzaDaDistinta(f.TestoFerro(i).str());
        r.LunghezzaTotale = r.Numero * r.L;
        const std::string barre = std::to_string(r.Numero) + std::string(rt::kDiameterSign) + std::to_string(r.Diametro);
        r.Massa = r.Diametro > 0 && r.Numero > 0 ? centesimi(PesoFerri(barre, r.L, 1, ps)) : 0;
        v.push_back(r);
    }
    return v;
}

std::vector<TotaleFerroPlinto> TotaliFerriPlinto(const std::vector<RigaFerroPlinto>& righe) {
    std::vector<TotaleFerroPlinto> t;
    for (const RigaFerroPlinto& r : righe) {
        if (r.Diametro <= 0) continue;
        auto it = std::find_if(t.begin(), t.end(), [&](const TotaleFerroPlinto& x) { return x.Diametro == r.Diametro; });
        if (it == t.end()) it = t.insert(t.end(), TotaleFerroPlinto{r.Diametro, 0, 0});
        it->Lunghezza += std::round(r.LunghezzaTotale);
        it->Massa = centesimi(it->Massa + r.Massa);
    }
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.Diametro < b.Diametro; });
    return t;
}

TabelleFerriPlinto CelleFerriPlinto(const StatoArmature& a, double ps) {
    const auto righe = ListaFerriPlinto(a, ps);
    const auto totali = TotaliFerriPlinto(righe);
    TabelleFerriPlinto t{TableCells(6, static_cast<int>(righe.size()) + 1),
                         TableCells(3, static_cast<int>(totali.size()) + 1), 0};
    const char* testa[] = {"{\\f1\\fs17 Riferimento}9",
                           "{\\f1\\fs17 Q.\\fs14 t\\'e0}9",
                           "{\\f1\\fs17 \\'d8\\b0  [mm]}6",
                           "{\\f1\\fs17 L\\b0  [cm]}7",
                           "{\\f1\\fs17 L\\dn5\\fs12 tot\\fs18\\dn0\\b0  [m]}7",
                           "{\\f1\\fs17 Massa\\b0  [kg]}4"};
    for (int k = 0; k < 6; ++k) t.Lista(k + 1, 1) = testa[k];
    int r = 2;
    for (const RigaFerroPlinto& x : righe) {
        t.Lista(1, r) = "{\\f1\\fs17 Pos. " + std::to_string(x.Posizione) + "}2";
        t.Lista(2, r) = cella_lista(std::to_string(x.Numero));
        t.Lista(3, r) = cella_lista(std::to_string(x.Diametro));
        t.Lista(4, r) = cella_lista(F(x.L, "0"));
        t.Lista(5, r) = cella_lista(F(x.LunghezzaTotale / 100, "0.00"));
        t.Lista(6, r) = cella_lista(F(x.Massa, "0.00"));
        ++r;
    }
    t.Totali(1, 1) = "{\\f1\\fs17 Diametro }20";
    t.Totali(2, 1) = "{\\f1\\fs17 L\\dn5\\fs12 tot\\fs18\\dn0\\b0  [m]}21";
    t.Totali(3, 1) = "{\\f1\\fs17 Massa\\b0  [kg]}19";
    r = 2;
    for (const TotaleFerroPlinto& x : totali) {
        const std::string d = std::to_string(x.Diametro);
        t.Totali(1, r) = "{\\f1\\fs17 \\'d8" + d + "}" +
                         std::to_string(SpaziTotaliFerriPlinto(1 + static_cast<int>(d.size())));
        t.Totali(2, r) = cella_totali(F(x.Lunghezza / 100, "0.00"));
        t.Totali(3, r) = cella_totali(F(x.Massa, "0.00"));
        t.PesoTotale += centesimi(x.Massa);
        ++r;
    }
    return t;
}

double CreaRTF_TabFe(platform::RichTextBox& box, FontRelazione& font, const StatoArmature& a, int& NumTabella,
                     double ps) {
    const TabelleFerriPlinto t = CelleFerriPlinto(a, ps);
    ScriviDidascaliaTabella(box, "Tab. " + std::to_string(++NumTabella) + " - Lista armature principali e secondarie");
    ScriviTabellaRTF(font, box, t.Lista.rows(), 6, t.Lista, "L", "L", "2420;1500;1500;1500;1500;1500");
    box.SetSelText(kAcapo + kAcapo + kAcapo);
    ScriviDidascaliaTabella(box, "Tab. " + std::to_string(++NumTabella) + " - Totali per diametro");
    ScriviTabellaRTF(font, box, t.Totali.rows(), 3, t.Totali, "L", "L", "3310;3305;3305");
    box.SetSelText(kAcapo + kAcapo + kAcapo);
    return t.PesoTotale;
}

}  // namespace dunor
