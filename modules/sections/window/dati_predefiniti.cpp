#include "modules/sections/window/dati_predefiniti.h"

#include "modules/sections/bars/strati_ferri.h"
#include "modules/sections/analysis/costanti_torsione.h"
#include "modules/sections/analysis/geo_masse.h"
#include "common/outlines/sezioni_tipo.h"
#include "runtime/format.h"

namespace dunor::sez {

DatiSezione DatiPredefiniti() {
    DatiSezione d;
    d.MetodoVerifica = 0;
    d.TipoVerifica = "TA_PresFles";
    d.ModoTensioniSez = 1;
    d.PassoSnap = 1;
    d.IndFiSup1 = d.IndFiInf1 = 5;  // ø16 in the B450C list of the bar dialog
    d.IndFiSupMin = d.IndFiInfMin = 3;  // ø12
    d.ModoFerriSup = d.ModoFerriInf = 1;
    d.NumFeSup1 = d.NumFeInf1 = 2;
    d.CopriferroSup = d.CopriferroInf = 3;
    DatiSezioneTipo r;
    r.indice = kRettangolare;
    r.dim[1] = 30;
    r.dim[2] = 50;
    const auto forma = AssumiSezioneTipo(r, {});
    d.Poligono = forma.poligono;
    d.TipoSezione = forma.TipoSezione;
    d.Profilato = forma.Profilato;
    // The torsion constant the window writes into the record at its activation.
    DatiCostantiTorsione t;
    t.TipoSezione = d.TipoSezione;
    t.Profilato = d.Profilato;
    t.Base = r.dim[1];
    t.Altezza = r.dim[2];
    t.Area = r.dim[1] * r.dim[2];
    const CostantiTorsione c = GeoTorsione(t);
    if (c.valida && c.AggiornaProfilo) {
        d.Profilato.CostanteTorsione = c.InerziaTorsionale;
        d.Profilato.CostanteIngobbamento = c.Ingobbamento;
    }
    // And the centroid's distances from the lowest and the leftmost vertex, as its geometry pass
    // writes them.
    const ProprietaGeometriche g = GeoMasse(d.Poligono);
    if (g.esito == EsitoGeometria::Calcolata) {
        PosBaricentroY(d.Profilato) = g.PosBaricentroY;
        PosBaricentroZ(d.Profilato) = g.PosBaricentroZ;
    }
    const auto basi = BasiSez(d.Poligono, d.CopriferroSup, d.CopriferroInf);
    for (auto* s : {&d.FerriSup, &d.FerriInf}) {
        s->NumFerri1 = 2;
        s->Diametro1 = 16;
        s->Dimensiona(2);
        s->DiametroFerro(1) = s->DiametroFerro(2) = 16;
    }
    DatiFerriSez df;
    df.CopriferroSup = d.CopriferroSup;
    df.CopriferroInf = d.CopriferroInf;
    FerriSez(d.Poligono, basi, df, d.FerriSup, d.FerriInf);
    d.Materiale = "Calcestruzzo";
    d.TipoAcciaio = "B450C";
    d.ClasseServizio = 1;
    d.IndiceKc = 1;
    d.TestoFattoreKc = rt::format_number(1, "0.00");  // Kc of the uniform moment, as the box shows it
    auto& v = d.ValoriDati;
    v[0] = 300;   // C25/30
    v[1] = 97.5;  // the automatic allowable stresses of Rck 300
    v[2] = 2600;
    v[3] = 6;
    v[4] = 18.28;
    v[5] = 20.1;
    v[6] = 15;
    v[8] = 1600;  // Fe 360
    v[9] = 923.8;
    v[14] = 143;  // timber "Resinoso", category I
    v[15] = 122;
    v[16] = 133;
    v[17] = 15;
    // The design values of C25/30 and B450C with the default limit-state coefficients, as the
    // window shows them (one decimal).
    v[21] = 249;
    v[22] = 141.1;
    v[23] = 26.9;
    v[24] = 4500;
    v[25] = 3913;
    v[26] = 2350;  // S 235
    v[27] = 3600;
    v[28] = 200;  // GL20 h
    v[29] = 25;
    v[30] = 35;
    v[31] = 84000;
    return d;
}

}  // namespace dunor::sez
