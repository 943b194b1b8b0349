#include "modules/retaining_wall/analysis/muro_calcolo.h"

#include <cmath>

#include "modules/retaining_wall/analysis/muro_vertici_strati.h"

namespace dunor {

double LarghezzaSbalzoValle(const DatiMuro& d) {
    return d.LarghezzaFondazione - d.SpessorePiede - d.LarghezzaSbalzoMonte;
}

CalcoloMuro CopiaCalcoloMuro(const DatiMuro& d) {
    CalcoloMuro c;
    c.Muro = d;
    DatiMuro& m = c.Muro;
    const bool cantina = EMuroCantina(d);
    for (size_t i = 1; i < m.Strati.size(); ++i) {
        StratoTerreno& s = m.Strati[i];
        if (cantina) {
            // At-rest values.
            s.AngoloAttrito *= 2.0 / 3.0;
            s.Coesione *= 2.0 / 3.0;
            s.AttritoTerraMuro *= 2.0 / 3.0;
        }
        if (s.PesoSaturo < s.PesoSpecifico) s.PesoSaturo = s.PesoSpecifico;
        s.AngoloAttritoCalcolo = s.AngoloAttrito * M_PI / 180;
        s.AttritoTerraMuroCalcolo = s.AttritoTerraMuro * M_PI / 180;
    }
    if (m.NumStrati >= 1 && static_cast<int>(m.Strati.size()) > m.NumStrati) {
        m.Strati[m.NumStrati].AltezzaStrato = kSpessoreUltimoStrato;
        // The first vertex of each lower boundary at the layer's depth, as the preview keeps it
        // (the shelf's slope is the run's own, from the shelf loads).
        double angolo_mensola = 0;
        VerticiStrati(m, angolo_mensola);
    }
    c.SperonePresente = m.Sperone == 1 && m.LunghezzaSperone > 0;
    if (c.SperonePresente && m.SpessoreSperoneIncastro > 0) m.AltezzaFondMonte = m.AltezzaFondValle;
    c.AngoloParamento = std::atan(m.PendenzaInterna);
    const double valle = LarghezzaSbalzoValle(m);
    if (valle > 0) c.AngoloSbalzoValle = std::atan((m.AltezzaFondCentro - m.AltezzaFondValle) / valle);
    if (m.LarghezzaSbalzoMonte > 0)
        c.AngoloSbalzoMonte = std::atan((m.AltezzaFondCentro - m.AltezzaFondValle) / m.LarghezzaSbalzoMonte);
    if (m.LunghezzaSperone > 0)
        c.AngoloSperone = std::atan((m.SpessoreSperoneIncastro - m.SpessoreSperoneEstremita) / m.LunghezzaSperone);
    c.SperoneIntermedio = c.SperonePresente && m.SpessoreSperoneIncastro > 0 && m.PosizioneSperone > 0 &&
                          m.PosizioneSperone < m.LarghezzaFondazione - m.SpessoreSperoneIncastro;
    return c;
}

}  // namespace dunor
