#include "modules/retaining_wall/analysis/muro_dati.h"

#include <cmath>

#include "common/tabella_moduli.h"
#include "runtime/errors.h"

namespace dunor {

bool EMuroGravita(const DatiMuro& d) { return d.TipoMuro == kTipiMuro[0]; }
bool EMuroCantina(const DatiMuro& d) { return d.TipoMuro == kTipiMuro[2]; }

bool CampoInteroMuro(int i) { return i == kMuroNumStrati || i == kMuroNumLatiProfilo; }

namespace {

// The one map from box index to variable; the counts answer nullptr.
template <class D>
auto* IndirizzoCampo(D& d, int i) {
    switch (i) {
        case kMuroRck: return &d.Rck;
        case kMuroSigmaCAmm: return &d.SigmaCAmm;
        case kMuroTauC0: return &d.TauC0;
        case kMuroTauC1: return &d.TauC1;
        case kMuroSigmaFeAmm: return &d.SigmaFeAmm;
        case kMuroFcd: return &d.Fcd;
        case kMuroTauRd: return &d.TauRd;
        case kMuroAltezzaMuro: return &d.AltezzaMuro;
        case kMuroSpessoreTesta: return &d.SpessoreTesta;
        case kMuroSpessorePiede: return &d.SpessorePiede;
        case kMuroPendenzaParamento: return &d.PendenzaParamento;
        case kMuroAltezzaFondValle: return &d.AltezzaFondValle;
        case kMuroLarghezzaSbalzoMonte: return &d.LarghezzaSbalzoMonte;
        case kMuroLarghezzaFondazione: return &d.LarghezzaFondazione;
        case kMuroProfonditaPosa: return &d.ProfonditaPosa;
        case kMuroLunghezzaSperone: return &d.LunghezzaSperone;
        case kMuroSpessoreSperoneIncastro: return &d.SpessoreSperoneIncastro;
        case kMuroPesoSpecificoMuro: return &d.PesoSpecificoMuro;
        case kMuroProfonditaFalda: return &d.ProfonditaFalda;
        case kMuroAttritoFondazione: return &d.AttritoFondazione;
        case kMuroKhMuro: return &d.KhMuro;
        case kMuroKvMuro: return &d.KvMuro;
        case kMuroForzaOrizzontaleTesta: return &d.ForzaOrizzontaleTesta;
        case kMuroForzaVerticaleTesta: return &d.ForzaVerticaleTesta;
        case kMuroDistanzaFo: return &d.DistanzaFo;
        case kMuroDistanzaFv: return &d.DistanzaFv;
        case kMuroPesoSpecificoRiporto: return &d.PesoSpecificoRiporto;
        case kMuroAltezzaFondMonte: return &d.AltezzaFondMonte;
        case kMuroPosizioneSperone: return &d.PosizioneSperone;
        case kMuroFctd: return &d.Fctd;
        case kMuroFyk: return &d.Fyk;
        case kMuroFyd: return &d.Fyd;
        case kMuroCoeffOmog: return &d.CoeffOmog;
        case kMuroCopriferro: return &d.Copriferro;
        case kMuroGrigliaX: return &d.GrigliaX;
        case kMuroGrigliaY: return &d.GrigliaY;
        case kMuroMagliaX: return &d.MagliaX;
        case kMuroMagliaY: return &d.MagliaY;
        case kMuroAmpiezzaStrisce: return &d.AmpiezzaStrisce;
        case kMuroKhSito: return &d.KhSito;
        case kMuroKvSito: return &d.KvSito;
        case kMuroMomentoTesta: return &d.MomentoTesta;
        case kMuroAltezzaFondCentro: return &d.AltezzaFondCentro;
        case kMuroSpessoreSperoneEstremita: return &d.SpessoreSperoneEstremita;
        case kMuroPosizioneMensolaAerea: return &d.PosizioneMensolaAerea;
        case kMuroLunghezzaMensolaAerea: return &d.LunghezzaMensolaAerea;
        case kMuroSpessoreMensolaAereaIncastro: return &d.SpessoreMensolaAereaIncastro;
        case kMuroSpessoreMensolaAereaEstremita: return &d.SpessoreMensolaAereaEstremita;
        case kMuroPosizioneMensolaEs: return &d.PosizioneMensolaEs;
        case kMuroLunghezzaMensolaEs: return &d.LunghezzaMensolaEs;
        case kMuroSpessoreMensolaEsIncastro: return &d.SpessoreMensolaEsIncastro;
        case kMuroSpessoreMensolaEsEstremita: return &d.SpessoreMensolaEsEstremita;
        default: break;
    }
    if (i < 0 || i >= kNumCampiMuro) rt::raise(9, "wall box " + std::to_string(i));
    return static_cast<decltype(&d.Rck)>(nullptr);
}

}  // namespace

double& CampoMuro(DatiMuro& d, int i) {
    double* p = IndirizzoCampo(d, i);
    if (!p) rt::raise(9, "wall box " + std::to_string(i) + " is a count");
    return *p;
}

double CampoMuro(const DatiMuro& d, int i) {
    const double* p = IndirizzoCampo(d, i);
    if (!p) rt::raise(9, "wall box " + std::to_string(i) + " is a count");
    return *p;
}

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
