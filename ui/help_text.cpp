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
    "  So It Is Easier To Keep Track Of You Work.\r"
    " \r"
    "1.Go To The Directory Where You Keep Your Module Files.\r"
    "2.Press The \"ADD\" Button In Order To Add The files To The List.\r"
    "  You Can Add Files From More Than One Directory To The List.\r"
    "3.Press The \"Generate List\" Button , To Create A List Of The New Files.\r"
    "  Each New Name Ends In Its Module's Format: .IT, .XM, .S3M, .MOD Or .MPTM.\r"
    "  From This Moment you can't add more files to the list,\r"
    "  and both of the lists are linked - Clicking On A File Will Also Show\r"
    "  You His Older/Newer Name.\r"
    "4.Sometimes The Song Names Are Made Of Characters such As : \" * / \\ ?\r"
    "  The Utility Can't Create File Names With This Characters for they\r"
    "  Are Ileagal.In This Case The Utility Will Convert The Characters\r"
    "  InTO a ! Symbol.\r"
    "  When The Utility Finds Two Song Names That Uses The Same Name It Adds\r"
    "  The Number \"2\" To The File Name.\r"
    "5.You Can Manulay Edit The New File Names List To Recover Such Problems.\r"
    "  Just Select The File Name From One Of The Lists , Type Your New Name In\r"
    "  The Edit Tab And Click The \"Update\" Button\r"
    "6.When You Are Done With Your Manual Name Changing,\r"
    "  Press The \"Rename All Files\" Button.\r"
    " \r"
    "                                             Made By Kelvorth ";

}  // namespace vellicor::ui
