#include "common/bars/computo_ferri.h"

#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

VoceComputoFerri VoceFerro(const StatoArmature& a, int i, double PesoSpecAcciaio) {
    const std::string testo = a.Ferri.TestoFerro(i).str();
    const auto uguale = testo.find('=');
    VoceComputoFerri v;
    v.Posizione = a.Ferri.NumPosizione(i);
    v.Diametro = a.Ferri.Diametro(i);
    v.Lunghezza = uguale == std::string::npos ? 0 : rt::val(testo.substr(uguale + 1));
    v.Numero = a.Ferri.NumFerriGruppo(i);
    if (rt::trim(a.Ferri.TipoFerro(i).str()) == "dir_par") v.Numero *= 2;
    v.LunghezzaTotale = v.Lunghezza * v.Numero / 100;
    v.Massa = PesoFerri(std::to_string(v.Numero) + std::string(rt::kDiameterSign) + std::to_string(v.Diametro),
                        v.Lunghezza, 1, PesoSpecAcciaio);
    return v;
}

VoceComputoFerri VoceStaffe(const StatoArmature& a, int b, double L2, double PesoSpecAcciaio) {
    const std::string et = rt::trim(a.Staffe.TestoBlocco(b).str());
    VoceComputoFerri v;
    v.Posizione = a.NumFerri + a.Staffe.NumPosizioneBlocco(b);
    v.Diametro = a.Staffe.FiBloc(b);
    v.Lunghezza = (a.Staffe.LunghezzaStaffa(b) + L2) * a.Staffe.BracBloc(b) / 2;
    v.Numero = static_cast<int>(rt::val(et.substr(0, et.find(' '))));
    v.LunghezzaTotale = v.Lunghezza * v.Numero / 100;
    v.Massa = PesoFerri("1" + std::string(rt::kDiameterSign) + std::to_string(v.Diametro), v.Lunghezza, v.Numero,
                        PesoSpecAcciaio);
    return v;
}

std::vector<TotaleDiametro> TotaliPerDiametro(const std::vector<VoceComputoFerri>& voci) {
    const auto stampato = [](double x) { return std::round(x * 100) / 100; };
    std::vector<TotaleDiametro> g;
    for (const VoceComputoFerri& v : voci) {
        if (v.Diametro == 0) continue;
        TotaleDiametro* t = nullptr;
        for (auto& x : g)
            if (x.Diametro == v.Diametro) t = &x;
        if (!t) {
            if (g.size() >= 30) continue;
            t = &g.emplace_back(TotaleDiametro{v.Diametro, 0, 0});
        }
        t->Lunghezza += stampato(v.LunghezzaTotale);
        t->Massa += stampato(v.Massa);
    }
    return g;
}

namespace {
std::string testo_ferri_tavola(int n, int d) {
    return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d);
}
}  // namespace

double PesoFerroTavola(const FerriLongTab& f, int i) {
    const std::string etichetta = f.TestoFerro(i).str();
    const std::size_t uguale = etichetta.find('=');
    const double l = uguale == std::string::npos ? 0 : rt::val(std::string_view(etichetta).substr(uguale + 1));
    const int n = f.NumFerriGruppo(i) * (rt::trim(f.TipoFerro(i).str()) == "dir_par" ? 2 : 1);
    return PesoFerri(testo_ferri_tavola(n, f.Diametro(i)), l);
}

double PesoBloccoTavola(const StaffeTab& s, int j) {
    const double l = (s.LunghezzaStaffa(j) + s.LunghezzaStaffaAla(j)) * s.BracBloc(j) / 2.0;
    const std::string etichetta = s.TestoBlocco(j).str();
    const std::size_t segno = etichetta.find(rt::kDiameterSign);
    const double ns = rt::val(std::string_view(etichetta).substr(0, segno == std::string::npos ? 0 : segno));
    return PesoFerri(testo_ferri_tavola(1, s.FiBloc(j)), l, ns);
}

double PesoTotaleFerri(const StatoArmature& a) {
    double p = 0;
    for (int i = 1; i <= a.NumFerri; ++i) p += PesoFerroTavola(a.Ferri, i);
    for (int j = 1; j <= a.NumStaffe; ++j) p += PesoBloccoTavola(a.Staffe, j);
    return p;
}

}  // namespace dunor
