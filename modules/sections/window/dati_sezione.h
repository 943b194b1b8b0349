#pragma once
// The data of a section project: what the ".sez" file and the "***SEZIONI" block of Dunor.ini
// keep, as one plain record. The window moves its boxes, combos and check boxes into it and
// back; the file reader and writer work on it alone.
#include <array>
#include <string>

#include "common/records/profilo_acciaio.h"
#include "common/records/strato_ferri.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr int kNumCampi = 39;  // the numeric boxes TXT_Dati(0) … TXT_Dati(38)

// Stiffeners of a profiled sheet (cm), and their counts and shape.
struct IrrigidimentiLamiera {
    float LarghezzaIrrigSup = 0, LarghezzaFondoIrrigSup = 0, ProfonditaIrrigSup = 0;
    float LarghezzaIrrigInf = 0, LarghezzaFondoIrrigInf = 0, ProfonditaIrrigInf = 0;
    int NumIrrigSup = 0, NumIrrigInf = 0, NumIrrigAnima = 0;
    float PosIrrigAnima1 = 0, LunghezzaIrrigAnima1 = 0, ProfonditaIrrigAnima1 = 0;
    float PosIrrigAnima2 = 0, LunghezzaIrrigAnima2 = 0, ProfonditaIrrigAnima2 = 0;
    int FormaIrrig = 0;
};

struct DatiSezione {
    int MetodoVerifica = 0;  // 0 T.A., 1 S.L.
    std::string ChiaveProfilo, TipoVerifica;
    // display switches and options, 0 or 1
    int BloccaArmature = 0, ModoTensioniSez = 0, SnapAttivo = 0, GrigliaAttiva = 0, CoordinateVertici = 0;
    int EllisseInerzia = 0, LunghezzaLati = 0, OrthoAttivo = 0, DiagrammaTensioni = 0, NoccioloCentrale = 0;
    int AzioniFlettenti = 0, EscludiFerri = 0, Parziale = 0;
    double PassoSnap = 0, SogliaLati = 0;  // [cm]
    int FiUnicoInf = 0, FiUnicoSup = 0, PresenzaSbalzo = 0;
    std::array<int, 4> LatoFuoco{};
    // combo list indexes
    int ResFuoco = 0, TipoLegnoSL = 0, ControlloQualita = 0, CategoriaQacc = 0;
    int IndFiInfMin = 0, IndFiSupMin = 0, IndFiInf1 = 0, IndFiSup1 = 0, IndFiInf2 = 0, IndFiSup2 = 0;
    int IndiceCategoria = 0, IndiceLegnoTA = 0, IndiceAccTA = 0, IndiceAccSL = 0;
    int VincoliXY = 0, VincoliXZ = 0;
    // bar layers: 1 by number of bars, 0 by required area
    int ModoFerriInf = 1, ModoFerriSup = 1;
    double AreaFeInf = 0, AreaFeSup = 0, CopriferroInf = 0, CopriferroSup = 0;
    int NumFeInf1 = 0, NumFeInf2 = 0, NumFeSup1 = 0, NumFeSup2 = 0;
    int NumFeAreaInf1 = 0, NumFeAreaInf2 = 0, NumFeAreaSup1 = 0, NumFeAreaSup2 = 0;
    StratoFerri FerriInf, FerriSup;
    Contorno Poligono;
    std::string Materiale = "Calcestruzzo", TipoAcciaio;
    int TipoLaminazione = 0, ProfiloCavo = 0, ClasseSpessore = 0, ClasseServizio = 0;
    std::string ClasseDurataCarico;
    // steel member and timber boxes, kept as their texts
    std::string TestoKmod, TestoLoy, TestoLoz;
    int PresenzaFori = 0;
    std::string TestoNumFori, TestoFiFori;
    int IndiceKc = 1;
    std::string TestoMsx, TestoMdx, TestoFattoreKc;
    int MontantiAppoggio = 0, IrrigiditoriTrasv = 0, IrrigiditoriLong = 0, NumIrrigiditoriLong = 0;
    std::string TestoLuceTrave, TestoDistMontanti, TestoSpessIrrigTrasv, TestoDistTraIrrig, TestoMInerziaIrrig;
    std::string TipoSezione;
    ProfiloAcciaio Profilato;
    IrrigidimentiLamiera Lamiera;
    int NumElementiProf = 0;
    bool ProfiloChiuso = false;
    std::array<double, kNumCampi> ValoriDati{};  // the values of the boxes, box order
};

// Bars a layer keeps in the file: its counts by number or by area, as its mode says.
int FerriNelFile(int modo, int n1, int n2, int na1, int na2);

// The text box i shows for value v: boxes 21 … 25 with one decimal, the others plain; a zero
// shows as an empty box. Boxes 32 … 38 hold single-precision values.
std::string TestoCasella(int i, double v);

// Name and constants of hollow rectangles after reading: "scatolare" and "Profilato cavo …"
// become "Scat Quad" or "Scat Rett", with the plastic moduli of a sharp-cornered tube when
// `ricalcola_moduli` (a file that does not keep the profile's own constants) and always for the
// standard box, which has sharp corners; tubes are left
// alone. True for a closed profile.
bool NormalizzaProfiloCavo(const std::string& TipoSezione, ProfiloAcciaio& p, bool ricalcola_moduli = true);

// The angles of a profiled sheet ("Lamiera Gre…") recomputed from its stored dimensions at load
// [rad]; PendenzaAla of the profile is rewritten when its height is above 0.
struct AngoliLamiera {
    double AngoloAnima = 0, AngoloIrrigAla1 = 0, AngoloIrrigAla2 = 0, AngoloIrrigAnima1 = 0, AngoloIrrigAnima2 = 0;
};
AngoliLamiera RicalcolaAngoliLamiera(ProfiloAcciaio& p, const IrrigidimentiLamiera& l);

}  // namespace dunor::sez
