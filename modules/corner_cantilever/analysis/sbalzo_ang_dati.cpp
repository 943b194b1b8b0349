#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"

#include <string>

#include "runtime/errors.h"

namespace dunor {

double& ValoreCampoSbalzoAng(DatiSbalzoAng& d, int i) {
    switch (i) {
        case kSaRck: return d.Rck;
        case kSaSigmaCAmm: return d.SigmaCAmm;
        case kSaSigmaFeAmm: return d.SigmaFeAmm;
        case kSaTauC0: return d.TauC0;
        case kSaTauC1: return d.TauC1;
        case kSaTauTorsione: return d.TauTorsione;
        case kSaCoeffOmog: return d.CoeffOmog;
        case kSaLuceSbalzo: return d.LuceSbalzo;
        case kSaAltezzaSbalzo: return d.AltezzaSbalzo;
        case kSaBaseTraveBordo: return d.BaseTraveBordo;
        case kSaAltezzaTraveBordo: return d.AltezzaTraveBordo;
        case kSaBasePilastro: return d.BasePilastro;
        case kSaAltezzaPilastro: return d.AltezzaPilastro;
        case kSaAltezzaSolaio: return d.AltezzaSolaio;
        case kSaSpessoreSoletta: return d.SpessoreSoletta;
        case kSaSpessoreNervatura: return d.SpessoreNervatura;
        case kSaInterasseTravetti: return d.InterasseTravetti;
        case kSaCopriferro: return d.Copriferro;
        case kSaFasciaPiena: return d.FasciaPiena;
        case kSaCaricoPermStrutturale: return d.CaricoPermStrutturale;
        case kSaCaricoAccidentale: return d.CaricoAccidentale;
        case kSaFcd: return d.Fcd;
        case kSaTauRd: return d.TauRd;
        case kSaFctd: return d.Fctd;
        case kSaFyk: return d.Fyk;
        case kSaFyd: return d.Fyd;
        case kSaCaricoPermNonStrutturale: return d.CaricoPermNonStrutturale;
        default: break;
    }
    rt::raise(rt::kSubscript, "corner cantilever: box " + std::to_string(i) + " outside 0..26");
}

double ValoreCampoSbalzoAng(const DatiSbalzoAng& d, int i) {
    return ValoreCampoSbalzoAng(const_cast<DatiSbalzoAng&>(d), i);
}

}  // namespace dunor
