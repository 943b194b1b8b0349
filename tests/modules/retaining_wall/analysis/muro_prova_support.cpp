#include "muro_prova_support.h"

#include <cmath>
#include <cstddef>

#include "common/materials/materiali.h"

namespace dunor::prova {

void CoefficientiUnitari(DatiMuro& d) {
    for (CoeffParziali* c : {&d.CoeffStatici, &d.CoeffSismici})
        for (CoeffParziali::Serie* s :
             {&c->GammaTanPhi, &c->GammaCoesione, &c->GammaCu, &c->GammaPeso, &c->GammaG1Sfav, &c->GammaG1Fav,
              &c->GammaG2Sfav, &c->GammaG2Fav, &c->GammaQSfav, &c->GammaQFav, &c->GammaR})
            s->fill(1);
}

void Lati(DatiMuro& d, int n) {
    d.NumLatiProfilo = n;
    d.LatoLx.resize(n + 2, 0.0);
    d.LatoDh.resize(n + 2, 0.0);
    d.LatoQ.resize(n + 2, 0.0);
}

void Strati(DatiMuro& d, int n) {
    d.NumStrati = n;
    d.Strati.resize(n + 1, d.Strati[1]);
    d.Strati[n].AltezzaStrato = 5000;
}

DatiMuro MuroSemplice() {
    DatiMuro d = DatiMuroIniziali("Muro a mensola");
    CoefficientiUnitari(d);
    d.AltezzaMuro = 300;
    d.SpessoreTesta = 30;
    d.SpessorePiede = 30;
    d.PendenzaParamento = 0;
    d.PendenzaInterna = 0;
    d.PendenzaEsterna = 0;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 200;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 50;
    d.ProfonditaPosa = 100;
    d.PesoSpecificoMuro = 2500;
    d.StratoFondazione = 1;
    StratoTerreno& s = d.Strati[1];
    s.AltezzaStrato = 5000;
    s.PesoSpecifico = 1800;
    s.PesoSaturo = 2000;
    s.AngoloAttrito = 30;
    d.LatoLx[1] = 10000;
    return d;
}

DatiMuro MuroConMensole() {
    DatiMuro d = MuroSemplice();
    d.LarghezzaFondazione = 320;
    d.LarghezzaSbalzoMonte = 150;
    d.SpessoreTesta = d.SpessorePiede = 40;
    d.AltezzaFondCentro = 60;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 60;
    d.LunghezzaMensolaEs = 60;
    d.SpessoreMensolaEsIncastro = 25;
    d.SpessoreMensolaEsEstremita = 15;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    return d;
}

MisuraProva Shoelace(const std::vector<PuntoProva>& p) {
    double a2 = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PuntoProva& u = p[i];
        const PuntoProva& v = p[(i + 1) % p.size()];
        const double c = u.x * v.y - v.x * u.y;
        a2 += c;
        sx += (u.x + v.x) * c;
        sy += (u.y + v.y) * c;
    }
    return {std::abs(a2 / 2), sx / (3 * a2), sy / (3 * a2)};
}

MaterialiCalcolo MaterialiMuro(const DatiMuro& d) {
    const auto o = [](double v, double altrimenti) { return v > 0 ? v : altrimenti; };
    DatiMateriali m;
    m.Rck = o(d.Rck, 300);
    m.Fyk = o(d.Fyk, 4500);
    m.Copriferro = o(d.Copriferro, 5);
    m.CoeffOmog = o(d.CoeffOmog, 15);
    m.SigmaCAmm = o(d.SigmaCAmm, 97.5);
    m.SigmaFeAmm = o(d.SigmaFeAmm, 2600);
    m.TauC0 = o(d.TauC0, 6);
    m.TauC1 = o(d.TauC1, 18);
    return CalcolaMateriali(m);
}

}  // namespace dunor::prova
