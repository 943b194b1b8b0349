#include "modules/stair_slab/analysis/scala_dati.h"

#include <string>

#include "runtime/errors.h"

namespace dunor {

double& ValoreCampoScala(DatiScala& d, int i) {
    switch (i) {
        case 0: return d.Rck;
        case 1: return d.SigmaCAmm;
        case 2: return d.TauC0;
        case 3: return d.TauC1;
        case 4: return d.TauTorsione;
        case 5: return d.SigmaFeAmm;
        case 6: return d.Fcd;
        case 7: return d.LuceRampa;
        case 8: return d.LucePianerottoloSx;
        case 9: return d.LucePianerottoloDx;
        case 10: return d.LuceSbalzoSx;
        case 11: return d.LuceSbalzoDx;
        case 12: return d.LarghezzaRampa;
        case 13: return d.BaseTraveAppoggioSx;
        case 14: return d.AltezzaTraveAppoggioSx;
        case 15: return d.BaseTraveAppoggioDx;
        case 16: return d.AltezzaTraveAppoggioDx;
        case 17: return d.DislivelloPianerottoli;
        case 18: return d.NumGradini;
        case 19: return d.AlzataGradino;
        case 20: return d.PedataGradino;
        case 21: return d.Copriferro;
        case 22: return d.AltezzaSolaio;
        case 23: return d.SpessoreSoletta;
        case 24: return d.LarghezzaPignatte;
        case 25: return d.LarghezzaTravetto;
        case 26: return d.InterasseTravetti;
        case 27: return d.CaricoG1Rampa;
        case 28: return d.CaricoG1Pianerottolo;
        case 29: return d.CaricoVariabile;
        case 30: return d.ForzaF1;
        case 31: return d.AscissaF1;
        case 32: return d.ForzaF2;
        case 33: return d.AscissaF2;
        case 34: return d.MomentoM1;
        case 35: return d.AscissaM1;
        case 36: return d.MomentoM2;
        case 37: return d.AscissaM2;
        case 38: return d.TauRd;
        case 39: return d.Fctd;
        case 40: return d.Fyk;
        case 41: return d.Fyd;
        case 42: return d.CoeffOmog;
        case 43: return d.CaricoG2Rampa;
        case 44: return d.CaricoG2Pianerottolo;
        case 45: return d.PeriodoProprio;
        case 46: return d.AccelerazioneSpettrale;
        default: break;
    }
    rt::raise(rt::kSubscript, "stair box " + std::to_string(i) + " outside 0 … 46");
}

double ValoreCampoScala(const DatiScala& d, int i) { return ValoreCampoScala(const_cast<DatiScala&>(d), i); }

}  // namespace dunor
