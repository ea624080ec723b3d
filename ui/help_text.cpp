#include "ui/help_text.h"

namespace vellicor::ui {

// One carriage return between lines, none after the last: the notice box
// breaks lines there.
const std::string_view kHelpText =
    "          Vellicor\r"
    " \r"
    "  This Small Utility Reads The Song Names From Module Files\r"
    "  (\"IT\", \"XM\", \"S3M\", \"MOD\" And \"MPTM\"),\r"
    "  And Renames The File Names To The Song Names.\r"
    "  So It Is Easier To Keep Track Of Your Work.\r"
    " \r"
    "1.Go To The Directory Where You Keep Your Module Files.\r"
    "  The Drive Box Also Offers Your Home And Music Folders, And Folders Or\r"
    "  Module Files Dropped From Your File Manager Onto The Window Are Added.\r"
    "2.Press The \"ADD\" Button In Order To Add The Files To The List.\r"
    "  You Can Add Files From More Than One Directory To The List;\r"
    "  A File That Is In The List Already Is Not Added Again.\r"
    "3.Press The \"Generate List\" Button, To Create A List Of The New Files.\r"
    "  Each New Name Ends In Its Module's Format: .IT, .XM, .S3M, .MOD Or .MPTM.\r"
    "  From This Moment You Can't Add More Files To The List,\r"
    "  And Both Of The Lists Are Linked - Clicking On A File Will Also Show\r"
    "  You Its Older/Newer Name.\r"
    "4.Sometimes The Song Names Are Made Of Characters Such As : \" * / \\ ?\r"
    "  The Utility Can't Create File Names With These Characters For They\r"
    "  Are Illegal. In This Case The Utility Will Convert The Characters\r"
    "  Into A ! Symbol.\r"
    "  When The Utility Finds Two Song Names That Use The Same Name It Adds\r"
    "  The Number \"2\" To The File Name, Until No Name Above Is The Same.\r"
    "5.You Can Manually Edit The New File Names List To Recover Such Problems.\r"
    "  Just Select The File Name From One Of The Lists, Type Your New Name In\r"
    "  The Edit Box And Click The \"UpDate\" Button Or Press Enter.\r"
    "6.When You Are Done With Your Manual Name Changing,\r"
    "  Press The \"Rename All Files\" Button.\r"
    "  Each File That Cannot Be Renamed Is Shown With The Reason;\r"
    "  \"Skip The Rest\" Shows All Of Them In One List At The End.\r"
    "7.To Take A Run Back, Choose \"Undo\" When It Ends, Press Ctrl+Z, Or Choose\r"
    "  \"Undo Rename All Files\" From The Menu Of Either List; In A Terminal,\r"
    "  \"vellicor --undo\" Does The Same. \"Clear\" Starts A New Job.\r"
    " \r"
    "                                             Made By Kelvorth ";

}  // namespace vellicor::ui
