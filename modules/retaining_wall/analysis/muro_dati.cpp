#include "modules/retaining_wall/analysis/muro_dati.h"

#include <cmath>

#include "common/tabella_moduli.h"

namespace dunor {

bool EMuroGravita(const DatiMuro& d) { return d.TipoMuro == kTipiMuro[0]; }
bool EMuroCantina(const DatiMuro& d) { return d.TipoMuro == kTipiMuro[2]; }

bool CampoInteroMuro(int i) { return i == kMuroNumStrati || i == kMuroNumLatiProfilo; }

double& CampoMuro(DatiMuro& d, int i) { return ValoreDellaCasella(kCampiCaselleMuro, d, i); }
double CampoMuro(const DatiMuro& d, int i) { return ValoreDellaCasella(kCampiCaselleMuro, d, i); }

double ValoreCampoMuro(const DatiMuro& d, int i) {
    if (i == kMuroNumStrati) return d.NumStrati;
    if (i == kMuroNumLatiProfilo) return d.NumLatiProfilo;
    return CampoMuro(d, i);
}

void ImpostaCampoMuro(DatiMuro& d, int i, double v) {
    if (CampoInteroMuro(i)) {
        const double t = std::trunc(v);
        const int n = std::isfinite(t) && std::fabs(t) < 2e9 ? static_cast<int>(t) : 0;
        (i == kMuroNumStrati ? d.NumStrati : d.NumLatiProfilo) = n;
        return;
    }
    CampoMuro(d, i) = v;
}

DatiMuro DatiMuroIniziali(const std::string& tipo) {
    DatiMuro d;
    d.TipoMuro = tipo;
    d.NumStrati = 1;
    d.NumLatiProfilo = 1;
    d.Strati.assign(2, StratoTerreno{});
    d.LatoLx.assign(3, 0.0);
    d.LatoDh.assign(3, 0.0);
    d.LatoQ.assign(3, 0.0);
    for (CoeffParziali* c : {&d.CoeffStatici, &d.CoeffSismici}) {
        for (CoeffParziali::Serie* s :
             {&c->GammaTanPhi, &c->GammaCoesione, &c->GammaCu, &c->GammaPeso, &c->GammaG1Sfav, &c->GammaG1Fav,
              &c->GammaG2Sfav, &c->GammaG2Fav, &c->GammaQSfav, &c->GammaQFav, &c->GammaR})
            (*s)[kSetCaratteristico] = 1;
    }
    return d;
}

}  // namespace dunor
