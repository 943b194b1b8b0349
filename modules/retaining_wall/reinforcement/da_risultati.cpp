#include "modules/retaining_wall/reinforcement/da_risultati.h"

#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_file.h"

namespace dunor {

ArmaturaMuro ArmaturaMuroDa(const RisultatiMuro& r, const StatoOpzioniModulo& o, ArmaturaMuro a) {
    const DatiMuro& d = r.Calcolo.Muro;
    a.Copriferro = d.Copriferro;
    a.LarghezzaFondazione = d.LarghezzaFondazione;
    a.LarghezzaSbalzoMonte = d.LarghezzaSbalzoMonte;
    a.SpessorePiede = d.SpessorePiede;
    a.SpessoreTesta = d.SpessoreTesta;
    a.AltezzaMuro = d.AltezzaMuro;
    a.AltezzaFondValle = d.AltezzaFondValle;
    a.AltezzaFondMonte = d.AltezzaFondMonte;
    a.AltezzaFondCentro = d.AltezzaFondCentro;
    a.Sperone = d.Sperone;
    a.LunghezzaSperone = d.LunghezzaSperone;
    a.SpessoreSperoneIncastro = d.SpessoreSperoneIncastro;
    a.SpessoreSperoneEstremita = d.SpessoreSperoneEstremita;
    a.PosizioneSperone = d.PosizioneSperone;
    a.SperoneIntermedio = r.SperoneIntermedio;
    a.PendenzaEsterna = d.PendenzaEsterna;
    a.PendenzaInterna = d.PendenzaInterna;
    a.AngoloParamento = r.AngoloParamento;
    a.AngoloSbalzoValle = r.AngoloSbalzoValle;
    a.AngoloSbalzoMonte = r.AngoloSbalzoMonte;
    a.AngoloSperone = r.AngoloSperone;
    a.InclinazioneBase = r.InclinazioneBase;
    a.MensolaAereaIn = d.MensolaAereaIn;
    a.MensolaAereaEs = d.MensolaAereaEs;
    a.PosizioneMensolaAerea = d.PosizioneMensolaAerea;
    a.LunghezzaMensolaAerea = d.LunghezzaMensolaAerea;
    a.SpessoreMensolaAereaEstremita = d.SpessoreMensolaAereaEstremita;
    a.AngoloMensolaAerea = r.AngoloMensolaAerea;
    a.PosizioneMensolaEs = d.PosizioneMensolaEs;
    a.LunghezzaMensolaEs = d.LunghezzaMensolaEs;
    a.SpessoreMensolaEsEstremita = d.SpessoreMensolaEsEstremita;
    a.AngoloMensolaEs = r.AngoloMensolaEs;
    a.PiedeFerriSin = r.PiedeFerriSin();
    a.PiedeFerriDes = r.PiedeFerriDes();
    a.FerriAttesa = d.FerriAttesa;
    a.AncorL = o.AncorL;
    a.TipoEstremi = kTipoEstremiMuro;  // the wall's own, whatever its options' line holds
    // A new bar takes the least diameter as the design does, one of the program's (9 as 10).
    const int fi = static_cast<int>(o.FiMinPrinc);
    a.FiMinPrinc = fi > 0 ? DiametroMinimoDelProgramma(fi) : fi;
    a.TestoFerriFondSup = r.TestoFerriFondSup;
    a.TestoFerriFondInf = r.TestoFerriFondInf;
    a.TestoFerriSin = r.TestoFerriSin;
    a.TestoFerriDes = r.TestoFerriDes;
    a.TestoFerriPiedeDes = r.TestoFerriPiedeDes;
    a.TestoFerriMensolaAerea = r.TestoFerriMensolaAerea;
    a.TestoFerriMensolaEs = r.TestoFerriMensolaEs;
    return a;
}

}  // namespace dunor
