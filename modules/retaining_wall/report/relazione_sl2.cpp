// The third part of the wall's limit-state report and its soil-pressure table.
#include "modules/retaining_wall/report/relazione_sl2.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "modules/retaining_wall/report/relazione_sl1.h"
#include "modules/retaining_wall/report/relazione_stabilita.h"
#include "modules/retaining_wall/report/relazione_verifiche_ca.h"
#include "modules/retaining_wall/report/relazione_verifiche_gravita.h"
#include "runtime/format.h"

namespace dunor {

using namespace cella_muro;

TableCells TabellaPressioniTerreno(const ScrittoreRelazioneMuro& w) {
    const RisultatiMuro& r = w.r;
    const Unita un = UnitaMuro(w.cornice);
    TableCells t(5, 11);
    t(2, 1) = "{\\f1\\fs17 Condizione}2";
    t(3, 1) = "{\\f1\\fs17 Statica}7";
    t(4, 1) = "{\\f1\\fs17 Sismica}6";
    t(5, 1) = "{\\f1\\fs17 Sismica}6";
    t(2, 2) = "{\\f1\\fs17\\b Combinazione}3";
    t(3, 2) = "{\\f1\\fs17\\b (A1+M1)}5";
    t(4, 2) = "{\\f1\\fs17\\b K\\dn2\\fs14 v\\dn0\\fs17 (+)}8";
    t(5, 2) = "{\\f1\\fs17\\b K\\dn2\\fs14 v\\dn0\\fs17 (-)}8";
    const std::string P = "{\\f1\\fs17 " + un.pressione + "/cm\xC2\xB2]}" + (un.si ? "4" : "5");
    const std::string M = "{\\f1\\fs17 " + un.forza + "\xC2\xB7m]}7";
    const std::string Fu = "{\\f1\\fs17 " + un.forza + "]}9";
    auto riga = [&](int n, const char* label, const std::string& unita, const auto& valore) {
        t(1, n) = std::string("{\\f1\\fs17 ") + label + "}2";
        t(2, n) = unita;
        const int e[3] = {3, 5, 7};
        for (int c = 0; c < 3; ++c) t(3 + c, n) = Valore(valore(static_cast<std::size_t>(e[c])), 10, 7, 8);
    };
    auto pressione = [](const ArrayComb& a) {
        return [&a](std::size_t e) { return rt::format_number(a.at(e), "0.00"); };
    };
    auto forza = [&](const ArrayComb& a) {
        return [&a, &un](std::size_t e) { return rt::format_number(a.at(e) / un.u, un.formato); };
    };
    // The record keeps the pressures at the toe edge and at the heel end; the table names the
    // larger of the two the maximum, whichever edge carries it.
    riga(3, "Pressione massima terreno", P, [&r](std::size_t e) {
        return rt::format_number(std::max(r.PressioneMax.at(e), r.PressioneMin.at(e)), "0.00");
    });
    riga(4, "Pressione minima terreno", P, [&r](std::size_t e) {
        return rt::format_number(std::min(r.PressioneMax.at(e), r.PressioneMin.at(e)), "0.00");
    });
    // The pattern follows the fraction: a whole one (all or nothing compressed) has no decimals.
    riga(5, "Percentuale di compressione", "{\\f1\\fs17 [%]}9", [&](std::size_t e) {
        const double q = r.CompressioneBase.at(e);
        return rt::format_number(q * 100, q == std::trunc(q) ? "0" : "0.00");
    });
    riga(6, "Pressione incastro a monte", P, pressione(r.PressioneIncastroMonte));
    riga(7, "Momento incastro a monte", M, forza(r.MomentoSbalzoMonte));
    riga(8, "Taglio incastro a monte", Fu, forza(r.TaglioSbalzoMonte));
    riga(9, "Pressione incastro a valle", P, pressione(r.PressioneIncastroValle));
    riga(10, "Momento incastro a valle", M, forza(r.MomentoSbalzoValle));
    riga(11, "Taglio incastro a valle", Fu, forza(r.TaglioSbalzoValle));
    return t;
}

void CreaFileRTF_SL2(ScrittoreRelazioneMuro& w) {
    const bool cantina = w.d.TipoMuro == "Muro di cantina";
    if (!cantina) {
        if (!w.c.Pendio) throw std::runtime_error("mancano i risultati della verifica di stabilit\xC3\xA0 globale");
        CapitoloStabilitaGlobale(w, *w.c.Pendio);
    }
    ++w.NumCapitolo;
    w.acapo(3);
    w.tab(20);  // 0.5 cm
    w.box.SetSelFontName("Verdana");
    w.dimensione(14);
    w.grassetto(true);
    w.corsivo(false);
    w.testo("\t" + std::to_string(w.NumCapitolo) + ".  Verifiche di resistenza SLU");
    w.acapo(2);
    w.grassetto(false);
    w.dimensione(9);
    w.didascalia(" - Pressioni sul terreno e sollecitazioni mensole in fondazione");
    w.tabella(TabellaPressioniTerreno(w), "4020;1400;1500;1500;1500");
    w.acapo(2);
    if (w.d.TipoMuro != "Muro a gravit\xC3\xA0") {
        if (!w.c.Ripartitori)
            throw std::runtime_error("mancano le verifiche dei ripartitori di \"Aggiorna Calcoli\"");
        VerificheSezioniCA(w, *w.c.Ripartitori);
    } else {
        VerificheSezioniGravita(w);
    }
    w.acapo(2);
}

}  // namespace dunor
