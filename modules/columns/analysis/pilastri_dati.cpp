#include "modules/columns/analysis/pilastri_dati.h"

#include <algorithm>
#include <stdexcept>

namespace dunor {

double& ValoreCampoPilastri(DatiPilastri& d, int i) { return ValoreDellaCasella(kCampiCasellePilastri, d, i); }
double ValoreCampoPilastri(const DatiPilastri& d, int i) { return ValoreDellaCasella(kCampiCasellePilastri, d, i); }

double AltezzaPiano(const DatiPilastri& d, int i) { return i == 1 ? d.QuotaPrimoPiano : d.Interpiano; }

double AltezzaTotale(const DatiPilastri& d) { return d.QuotaPrimoPiano + (d.NumPiani - 1) * d.Interpiano; }

StatoPilastrata PilastrataVuota(const DatiPilastri& d) {
    if (!(d.NumPiani >= 1 && d.NumPiani <= kMaxPianiPilastri))
        throw std::out_of_range("columns: " + std::to_string(d.NumPiani) + " storeys outside 1..49");
    const int t = static_cast<int>(d.NumPiani);
    // Entries 0 … t + 1: the run reads the storey above the top one.
    const auto n = static_cast<std::size_t>(t + 2);
    StatoPilastrata s;
    s.NumPiani = t;
    for (std::vector<double>* v :
         {&s.QuotaPiano, &s.CaricoPiano, &s.BaseSez, &s.AltezzaSez, &s.PesoPilastro, &s.SforzoNormale,
          &s.SforzoRara, &s.SforzoQP, &s.MomentoPrimoH, &s.MomentoPrimoB,
          &s.AreaNecessaria, &s.AreaCls, &s.AreaArmatura, &s.FiStaffe, &s.PassoStaffe, &s.EccMinima,
          &s.Eccentricita, &s.Momento, &s.SigmaC, &s.InerziaIdeale, &s.SigmaCRara, &s.SigmaCQP,
          &s.MomentoUltimoLiv, &s.SforzoUltimoLiv, &s.GradoSicurezzaLiv, &s.EccMinimaDebole,
          &s.MomentoScostamento, &s.MomentoDebole, &s.SnellezzaH, &s.SnellezzaB, &s.SnellezzaLimH,
          &s.SnellezzaLimB, &s.EccSecondoH, &s.EccSecondoB, &s.GradoSicurezzaH, &s.GradoSicurezzaB,
          &s.MomentoUltimoH, &s.MomentoUltimoB, &s.SforzoUltimoH, &s.SforzoUltimoB, &s.SigmaCDebole})
        v->assign(n, 0.0);
    for (std::vector<int>* v : {&s.NumFerriLiv, &s.NumLegature, &s.NumStaffeInterne}) v->assign(n, 0);
    s.StringaFerri.assign(n, std::string());
    s.StringaStaffe.assign(n, std::string());
    // One bar group and three stirrup blocks a storey, with the room the editor's duplicates take.
    s.MaxFerri = std::max(100, t);
    s.MaxStaffe = std::max(50, 3 * t);
    s.AltezzaTrave = kAltezzaTravePilastri;
    s.AltezzaTotale = AltezzaTotale(d);
    return s;
}

}  // namespace dunor
