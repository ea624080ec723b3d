#include "ui/help_text.h"

#include <QtGlobal>

namespace vellicor::ui {

// One line feed between lines, none after the last.
const std::string_view kHelpText = QT_TRANSLATE_NOOP(
    "MainWindow",
    "          Vellicor\n"
    " \n"
    "  This Small Utility Reads The Song Names From Module Files\n"
    "  (\"IT\", \"XM\", \"S3M\", \"MOD\", \"MPTM\" And Every Other Format That The\n"
    "  Module Player libopenmpt Plays, Such As \"669\", \"MTM\" Or \"MED\"),\n"
    "  And Renames The File Names To The Song Names.\n"
    "  So It Is Easier To Keep Track Of Your Work.\n"
    " \n"
    "1.Go To The Directory Where You Keep Your Module Files.\n"
    "  The Drive Box Also Offers Your Home And Music Folders, And Folders Or\n"
    "  Module Files Dropped From Your File Manager Onto The Window Are Added.\n"
    "2.Press The \"ADD\" Button In Order To Add The Files To The List.\n"
    "  You Can Add Files From More Than One Directory To The List;\n"
    "  A File That Is In The List Already Is Not Added Again.\n"
    "  \"Add With Subfolders\" (Ctrl+Shift+A, Or The Menu Of The Folder Tree\n"
    "  Or Of The File List) Adds The Folder With All The Folders Below It.\n"
    "3.Press The \"Generate List\" Button, To Create A List Of The New Files.\n"
    "  Each New Name Ends In Its Module's Format: .IT, .XM, .S3M, .MOD, .MPTM,\n"
    "  .669, .MTM And So On.\n"
    "  From This Moment You Can't Add More Files To The List,\n"
    "  And Both Of The Lists Are Linked - Clicking On A File Will Also Show\n"
    "  You Its Older/Newer Name.\n"
    "4.Sometimes The Song Names Hold The Characters . \" * / \\ ? Or Control\n"
    "  Characters. The Utility Can't Create File Names With These Characters,\n"
    "  So It Converts Each Of Them Into A ! Symbol; All Others, Such As :, Stay.\n"
    "  When Two Song Names Would Give One File Name, Or A Name That Another\n"
    "  File Keeps, The Utility Adds The Lowest Number From \"2\" On That Makes\n"
    "  The Name Its Own: Song, Song2, Song3.\n"
    "5.You Can Manually Edit The New File Names List To Recover Such Problems.\n"
    "  Just Select The File Name From One Of The Lists, Type Your New Name In\n"
    "  The Edit Box And Click The \"UpDate\" Button Or Press Enter.\n"
    "  The Delete Key Takes The Selected File Out Of Both Lists Before The Run.\n"
    "6.When You Are Done With Your Manual Name Changing,\n"
    "  Press The \"Rename All Files\" Button.\n"
    "  Each File That Cannot Be Renamed Is Shown With The Reason;\n"
    "  \"Skip The Rest\" Shows All Of Them In One List At The End.\n"
    "7.To Take A Run Back, Choose \"Undo\" When It Ends, Press Ctrl+Z, Or Choose\n"
    "  \"Undo Rename All Files\" From The Menu Of Either List; In A Terminal,\n"
    "  \"vellicor --undo\" Does The Same. \"Clear\" Starts A New Job.\n"
    "8.To Hear A Module, Select Its Row And Press \"Play\" At The Edit Box (Alt+P),\n"
    "  Press Space On The Row, Or Choose \"Play\" From The Menu Of Either List.\n"
    "  Choosing Another Row While One Plays Plays That One; \"Stop\" Ends It.\n"
    " \n"
    "                                             Made By Kelvorth ");

}  // namespace vellicor::ui
