// The corpus's scripts of two real games check clean once their game's
// names are known: Gang Garrison 2, kept as a split project, and Super Mario
// Worker, a Game Maker 8.2 project folder. Each test lays out a small
// project in its game's layout holding the names the scripts use (from the
// games' public lists), puts each corpus script in its place, reads the
// project as the editor does and checks every script with its names.

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>

#include "files/ScriptFile.h"
#include "gml/Checker.h"
#include "gml/Messages.h"
#include "project/Extensions.h"
#include "project/FolderProject.h"
#include "tests/support/ExtensionWriter.h"
#include "tests/support/FileHelpers.h"

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QString kCorpus = QStringLiteral(VESTREL_CORPUS);
const QString kGg2Prefix = u"Gang-Garrison-2__Gang-Garrison-2__Source__gg2__Scripts__"_s;
const QString kSmwPrefix = u"InnovationLeap__Super-Mario-Worker-Project-GM82__"_s;

// The other scripts of Gang Garrison 2 that the corpus's scripts call.
const QStringList kGg2Scripts = {
    u"__http_parse_header"_s, u"__http_parse_hex"_s, u"__http_prepare_request"_s,
    u"__http_resolve_url"_s, u"_gearSpecClassTeamContext"_s, u"_PluginPacketPush"_s,
    u"addEntity"_s, u"addGamemode"_s, u"AudioControlToggleMute"_s, u"buildSentry"_s,
    u"calculateAprilFools"_s, u"calculatePan"_s, u"calculateVolume"_s, u"character_init"_s,
    u"checkClasslimits"_s, u"checkpluginname"_s, u"clearPlayerDominations"_s,
    u"clientArenaEndRound"_s, u"ClientCreate"_s, u"ClientPlayerJoin"_s, u"ClientReserveSlot"_s,
    u"createGib"_s, u"CustomMapGetMapMD5"_s, u"delta_mult"_s, u"deserializeState"_s,
    u"destroyGameplayObjects"_s, u"doEventArenaRestart"_s, u"doEventArenaWaitForPlayers"_s,
    u"doEventDestruction"_s, u"doEventDropIntel"_s, u"doEventFireWeapon"_s,
    u"doEventGeneratorDestroy"_s, u"doEventGrabIntel"_s, u"doEventReturnIntel"_s,
    u"doEventScoreIntel"_s, u"doEventSpawn"_s, u"doEventUberReady"_s, u"doEventUnlockCP"_s,
    u"doEventUpdateRewards"_s, u"domination_kills_delete"_s, u"domination_kills_get"_s,
    u"domination_kills_increase"_s, u"extractzip"_s, u"findDamageSourceIcon"_s,
    u"findInternalMapName"_s, u"GameServerDefineCommands"_s, u"getCharacterObject"_s,
    u"getEntityData"_s, u"getNumberOfOccupiedSlots"_s, u"ggon_decode"_s,
    u"ggon_duplicate_map"_s, u"ggon_map_to_list"_s, u"gunSetSolids"_s, u"gunUnsetSolids"_s,
    u"hasClassReward"_s, u"hasReward"_s, u"hmac_md5_bin"_s, u"http_new_get"_s,
    u"http_reason_phrase"_s, u"http_response_body"_s, u"http_response_body_progress"_s,
    u"http_response_body_size"_s, u"http_step"_s, u"initAllHeadPoses"_s,
    u"initCharacterSpritePrefixes"_s, u"initGear"_s, u"initializeDamageSources"_s,
    u"isBetaVersion"_s, u"load_map_rotation"_s, u"loadMetadata"_s, u"loadplugins"_s,
    u"menu_get_var"_s, u"nextMapInRotation"_s, u"parseUuid"_s, u"playsound"_s,
    u"promptRestartOrQuit"_s, u"read_binstring"_s, u"readClasslimitsFromIni"_s,
    u"receiveCompleteMessage"_s, u"receivestring"_s, u"recordDominationInLog"_s,
    u"recordEventInLog"_s, u"removePlayer"_s, u"resetRoundStats"_s, u"respawnEveryone"_s,
    u"rewardAuthStart"_s, u"rewardCreateChallenge"_s, u"room_goto_fix"_s,
    u"rooms_fix_views"_s, u"sendEventDropIntel"_s, u"sendEventPlayerDeath"_s,
    u"sendEventUpdateRewards"_s, u"sendLobbyRegistration"_s, u"serializeState"_s,
    u"ServerBalanceTeams"_s, u"ServerChangeMap"_s, u"ServerJoinUpdate"_s,
    u"ServerMessageString"_s, u"ServerPlayerChangeteam"_s, u"ServerPlayerJoin"_s,
    u"ServerPlayerLeave"_s, u"setChatBubble"_s, u"split"_s, u"stringToResource"_s, u"trim"_s,
    u"unhex"_s, u"unloadResources"_s, u"wallUnsetSolid"_s, u"write_binstring"_s,
    u"xmasTime"_s};

// Its extension packages, with the functions the scripts call and their
// number of arguments as the packages' public sources declare them.
std::vector<testing::ExtensionWriter> Gg2Packages() {
  testing::ExtensionWriter networking;
  networking.name = u"Faucet Networking"_s;
  networking.files = {{u"faucetnet.dll"_s,
                       {{u"append_file_to_buffer"_s, 2}, {u"buffer_bytes_left"_s, 1},
                        {u"buffer_create"_s, 0}, {u"buffer_destroy"_s, 1},
                        {u"buffer_set_readpos"_s, 2}, {u"buffer_size"_s, 1},
                        {u"read_byte"_s, 1}, {u"read_string"_s, 2}, {u"read_ubyte"_s, 1},
                        {u"read_uint"_s, 1}, {u"read_ushort"_s, 1},
                        {u"set_little_endian_global"_s, 1}, {u"socket_accept"_s, 1},
                        {u"socket_destroy"_s, 1}, {u"socket_destroy_abortive"_s, 1},
                        {u"socket_error"_s, 1}, {u"socket_has_error"_s, 1},
                        {u"socket_receivebuffer_size"_s, 1}, {u"socket_remote_ip"_s, 1},
                        {u"socket_send"_s, 1}, {u"tcp_connect"_s, 2}, {u"tcp_eof"_s, 1},
                        {u"tcp_listen"_s, 1}, {u"tcp_receive"_s, 2},
                        {u"tcp_receive_available"_s, 1}, {u"write_buffer"_s, 2},
                        {u"write_buffer_part"_s, 3}, {u"write_buffer_to_file"_s, 2},
                        {u"write_byte"_s, 2}, {u"write_string"_s, 2}, {u"write_ubyte"_s, 2},
                        {u"write_uint"_s, 2}, {u"write_ushort"_s, 2}},
                       {}}};
  testing::ExtensionWriter forwarding;
  forwarding.name = u"Faucet Forwarding"_s;
  forwarding.files = {{u"faucetforwarding.dll"_s,
                       {{u"upnp_discover"_s, 1}, {u"upnp_error_string"_s, 1},
                        {u"upnp_forward_port"_s, 4}, {u"upnp_set_description"_s, 1}},
                       {}}};
  testing::ExtensionWriter dll;
  dll.name = u"GG2DLL"_s;
  dll.files = {{u"GG2DLL.dll"_s,
                {{u"GG2DLL_compute_MD5"_s, 1}, {u"GG2DLL_embed_PNG_leveldata"_s, 2}},
                {}}};
  return {networking, forwarding, dll};
}

// The other scripts of Super Mario Worker that the corpus's scripts call.
const QStringList kSmwScripts = {
    u"_NF_W_CreateArgs"_s, u"bgm_palette_data"_s, u"blocks_palette_data"_s, u"corpse_anim"_s,
    u"Create_Scenario"_s, u"debug_log"_s, u"draw_prefs_highlight"_s, u"draw_shell"_s,
    u"draw_spike"_s, u"ec_convert_file"_s, u"ed_autopair_place"_s, u"ed_autopair_ui"_s,
    u"ed_bonus_draw"_s, u"ed_delete_at"_s, u"ed_enemy_draw"_s, u"ed_hit"_s, u"ed_keyrow"_s,
    u"ed_light_click"_s, u"ed_light_draw"_s, u"ed_mark_draw"_s, u"ed_mark_label"_s,
    u"ed_net_add_line"_s, u"ed_net_broadcast"_s, u"ed_net_cleanup"_s,
    u"ed_net_handle_message"_s, u"ed_net_host"_s, u"ed_net_init"_s, u"ed_net_notify"_s,
    u"ed_net_ops_request_full"_s, u"ed_net_ops_send_delete"_s, u"ed_net_ops_send_file"_s,
    u"ed_net_ops_send_grid"_s, u"ed_net_ops_send_resize"_s, u"ed_net_ops_send_update"_s,
    u"ed_net_players_leave_by_sock"_s, u"ed_net_rebuild_ids"_s, u"ed_net_replay_pending"_s,
    u"ed_net_send_chat"_s, u"ed_net_send_cursor"_s, u"ed_net_send_goodbye"_s,
    u"ed_net_send_hello"_s, u"ed_net_send_to"_s, u"ed_net_trace"_s, u"ed_net_write_str"_s,
    u"ed_place_block"_s, u"ed_place_bonus"_s, u"ed_place_enemy"_s, u"ed_place_marker"_s,
    u"ed_place_passage"_s, u"ed_place_scenery"_s, u"ed_play_bgm"_s, u"ed_prefs_page"_s,
    u"ed_region_commit"_s, u"ed_region_draw"_s, u"ed_region_recalc"_s,
    u"ed_region_select"_s, u"ed_resize_level"_s, u"ed_scenery_draw"_s,
    u"ed_scenery_label"_s, u"ed_tool_camera"_s, u"ed_tool_fish"_s, u"ed_tool_goldfly"_s,
    u"ed_tool_jumpturtle"_s, u"ed_tool_water"_s, u"fw_draw_set_font"_s, u"fw_draw_text"_s,
    u"fw_ensure_font"_s, u"fw_release_cache"_s, u"fw_set_render_scale"_s,
    u"fw_string_width"_s, u"GZ_DeCompressFile"_s, u"input_sync_step"_s,
    u"is_button_pressed"_s, u"Load_Script_Main"_s, u"Load_Script_Masta"_s,
    u"mm_play_ext"_s, u"mm_stop_all_ext"_s, u"music_list_update"_s, u"Music_Play"_s,
    u"raccoon_tail_hit_check"_s, u"Save_Script_Main"_s, u"self_coto_check"_s,
    u"string_replace_char"_s, u"SXMS_C_Stop"_s, u"test_bound"_s, u"transA"_s,
    u"UserPause_Start"_s, u"yes_no"_s};

// The functions the scripts call from the game's extension packages (its
// settings/extensions.txt names Game Maker 8.2 DirectX9 and MaizeMusic),
// whose descriptions the test has none of: each call of one is a warning
// that names the packages, and nothing else is.
const QStringList kSmwExtensionCalls = {
    u"buffer_clear"_s,     u"buffer_create"_s,       u"buffer_set_pos"_s,
    u"buffer_write_u16"_s, u"buffer_write_u32"_s,    u"buffer_write_u8"_s,
    u"clamp"_s,            u"get_timer"_s,           u"listener_accept"_s,
    u"listener_exists"_s,  u"listener_pending"_s,    u"mm_free"_s,
    u"mm_get_length"_s,    u"mm_get_position"_s,     u"mm_get_volume"_s,
    u"mm_music_free"_s,    u"mm_music_load"_s,       u"mm_play"_s,
    u"mm_set_position"_s,  u"mm_set_volume"_s,       u"mm_stop"_s,
    u"socket_connect"_s,   u"socket_create"_s,       u"socket_exists"_s,
    u"socket_get_state"_s, u"socket_read_message"_s, u"socket_receive"_s,
    u"socket_send"_s};

QByteArray ResourceList(const QStringList& resources, const QStringList& groups) {
  QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<resources>\n";
  for (const QString& group : groups)
    xml += "  <resource name=\"" + group.toUtf8() + "\" type=\"GROUP\"/>\n";
  for (const QString& name : resources)
    xml += "  <resource name=\"" + name.toUtf8() + "\" type=\"RESOURCE\"/>\n";
  return xml + "</resources>\n";
}

// The corpus files whose names start with `prefix`, and what follows it.
QStringList CorpusFiles(const QString& prefix) {
  QStringList rests;
  for (const QString& file : QDir(kCorpus).entryList({prefix + u"*.gml"_s}, QDir::Files))
    rests << file.mid(prefix.size());
  return rests;
}

// A corpus name keeps the path with "/" as "__"; a name of the game's may
// begin with "_" or "__" itself ("Faucet HTTP____http_client_step.gml" is
// "Faucet HTTP/__http_client_step.gml").
QString PathOf(const QString& rest) {
  QStringList parts;
  QString carried;
  for (const QString& part : rest.split(u"__"_s)) {
    if (part.isEmpty()) {
      carried += u"__"_s;
      continue;
    }
    parts << carried + part;
    carried.clear();
  }
  return parts.join(u'/');
}

struct Checked {
  QStringList errors;
  QStringList warnings;  // "NAME" of each unknown call that may be an extension's
  QStringList others;    // any other warning
};

// Checks each of `files` with `names`, as the editor shows the file.
Checked CheckFiles(const QStringList& files, const GameNames& names) {
  Checked checked;
  for (const QString& file : files) {
    QString error;
    const std::optional<ScriptContent> content = ReadScriptFile(file, &error);
    if (!content) {
      checked.errors << file + u": "_s + error;
      continue;
    }
    for (const gml::Diagnostic& d : gml::CheckGml(content->text, GameMakerVersion::Gm81, &names)) {
      const QString where = QDir(file).dirName() + u':' + QString::number(d.line) + u' ';
      if (d.severity == gml::Severity::kError)
        checked.errors << where + gml::MessageText(d);
      else if (d.message == gml::Message::kUnknownMaybeExtension)
        checked.warnings << d.words[0];
      else
        checked.others << where + gml::MessageText(d);
    }
  }
  return checked;
}

}  // namespace

class CorpusProjectsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    if (CorpusFiles(kGg2Prefix).isEmpty() || CorpusFiles(kSmwPrefix).isEmpty())
      QSKIP("the corpus of real scripts is not there");
  }

  // Gang Garrison 2's scripts sit in Source/gg2/Scripts/<groups>/; its
  // packages' descriptions are in the extensions folder. Every script is
  // clean, and a script called by a misspelt name is an error.
  void gangGarrisonScriptsAreClean() {
    QTemporaryDir dir;
    const QString root = dir.path() + u"/Source/gg2"_s;
    QVERIFY(QDir().mkpath(root + u"/Scripts"_s));
    QVERIFY(QDir().mkpath(root + u"/Objects/Networking"_s));
    QVERIFY(QDir().mkpath(dir.path() + u"/extensions"_s));
    WriteAll(root + u"/Global Game Settings.xml"_s, "<settings>\n</settings>\n");
    WriteAll(root + u"/Constants.xml"_s,
             "<constants>\n  <constant name=\"TEAM_RED\" value=\"0\"/>\n"
             "  <constant name=\"TEAM_BLUE\" value=\"1\"/>\n"
             "  <constant name=\"CLASS_SCOUT\" value=\"0\"/>\n</constants>\n");
    WriteAll(root + u"/Extension Packages.xml"_s,
             "<extensionPackages>\n  <package>Faucet Networking</package>\n"
             "  <package>Faucet Forwarding</package>\n  <package>GG2DLL</package>\n"
             "</extensionPackages>\n");
    WriteAll(root + u"/Objects/_resources.list.xml"_s,
             ResourceList({u"Player"_s, u"LevelEntity"_s}, {u"Networking"_s}));
    WriteAll(root + u"/Objects/Networking/_resources.list.xml"_s,
             ResourceList({u"Client"_s, u"GameServer"_s, u"JoiningPlayer"_s}, {}));
    for (const testing::ExtensionWriter& package : Gg2Packages())
      WriteAll(dir.path() + u"/extensions/"_s + package.name + u".ged"_s, package.Write());

    // Each group's list names its scripts and the groups below it.
    std::map<QString, std::pair<QStringList, QStringList>> lists;  // folder: scripts, groups
    lists[QString()].first = kGg2Scripts;
    QStringList files;
    for (const QString& rest : CorpusFiles(kGg2Prefix)) {
      const QString path = PathOf(rest);
      QString folder = path.contains(u'/') ? path.section(u'/', 0, -2) : QString();
      lists[folder].first << path.section(u'/', -1).chopped(4);
      for (QString child = folder; !child.isEmpty();) {
        const QString parent = child.contains(u'/') ? child.section(u'/', 0, -2) : QString();
        QStringList& groups = lists[parent].second;
        if (!groups.contains(child.section(u'/', -1))) groups << child.section(u'/', -1);
        child = parent;
      }
      const QString target = root + u"/Scripts/"_s + path;
      QVERIFY(QDir().mkpath(QFileInfo(target).path()));
      QVERIFY(QFile::copy(QDir(kCorpus).filePath(kGg2Prefix + rest), target));
      files << target;
    }
    for (const auto& [folder, entries] : lists) {
      const QString list_folder = root + u"/Scripts/"_s + folder;
      QVERIFY(QDir().mkpath(list_folder));
      WriteAll(list_folder + u"/_resources.list.xml"_s,
               ResourceList(entries.first, entries.second));
    }

    // Every script, however deep in its groups, finds its project, and the
    // project finds every script.
    for (const QString& file : files)
      QCOMPARE(FindProjectAbove(file), root + u"/Global Game Settings.xml"_s);
    const ProjectRead read = ReadProject(FindProjectAbove(files.constFirst()));
    QVERIFY2(read.ok, qPrintable(read.error));
    qsizetype with_code = 0;
    for (const GameScript& script : read.project.scripts) with_code += !script.code.isEmpty();
    QCOMPARE(with_code, files.size());
    const GameNames names = NamesOf(read.project, dir.path() + u"/extensions"_s);
    QCOMPARE(names.unlisted_extensions, QStringList());

    const Checked checked = CheckFiles(files, names);
    QCOMPARE(checked.errors, QStringList());
    QCOMPARE(checked.warnings, QStringList());
    QCOMPARE(checked.others, QStringList());

    // One call misspelt: the error Game Maker gives.
    const QString misspelt = root + u"/Scripts/Events/doEventPlayerDeath.gml"_s;
    QByteArray text = ReadAll(misspelt);
    QVERIFY(text.contains("recordKillInLog("));
    text.replace("recordKillInLog(", "recordKilInLog(");
    WriteAll(misspelt, text);
    QCOMPARE(CheckFiles({misspelt}, names).errors.size(), 1);
    QVERIFY(CheckFiles({misspelt}, names).errors[0].endsWith(
        u"Неизвестная функция или скрипт: recordKilInLog"_s));
  }

  // Super Mario Worker's scripts are scripts/NAME.gml and its objects'
  // events objects/NAME.gml, with the names in each folder's index.yyd. No
  // script has an error; the only warnings are the calls of its packages'
  // functions, whose lists are not known, and a misspelt script name is one
  // of them for that reason.
  void superMarioWorkerScriptsAreClean() {
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* folder : {"scripts", "objects", "settings"})
      QVERIFY(QDir(root).mkpath(QString::fromLatin1(folder)));
    WriteAll(root + u"/Super Mario Worker.gm82"_s, "gm82_version=5\n");
    WriteAll(root + u"/settings/extensions.txt"_s, "Game Maker 8.2 DirectX9\nMaizeMusic\n");
    QStringList scripts = kSmwScripts;
    QStringList objects;
    QStringList files;
    for (const QString& rest : CorpusFiles(kSmwPrefix)) {
      const QString path = PathOf(rest);
      (path.startsWith(u"scripts/"_s) ? scripts : objects) << path.section(u'/', -1).chopped(4);
      QVERIFY(QFile::copy(QDir(kCorpus).filePath(kSmwPrefix + rest), root + u'/' + path));
      files << root + u'/' + path;
    }
    WriteAll(root + u"/scripts/index.yyd"_s, scripts.join(u'\n').toUtf8() + '\n');
    WriteAll(root + u"/objects/index.yyd"_s, objects.join(u'\n').toUtf8() + '\n');

    QCOMPARE(FindProjectAbove(files.constFirst()), root + u"/Super Mario Worker.gm82"_s);
    const ProjectRead read = ReadProject(root);
    QVERIFY2(read.ok, qPrintable(read.error));
    const GameNames names = NamesOf(read.project);

    const Checked checked = CheckFiles(files, names);
    QCOMPARE(checked.errors, QStringList());
    QCOMPARE(checked.others, QStringList());
    QVERIFY(!checked.warnings.isEmpty());
    for (const QString& call : checked.warnings)
      QVERIFY2(kSmwExtensionCalls.contains(call), qPrintable(call));

    const QString misspelt = root + u"/scripts/ed_net_join.gml"_s;
    QByteArray text = ReadAll(misspelt);
    QVERIFY(text.contains("ed_net_init("));
    text.replace("ed_net_init(", "ed_net_int(");
    WriteAll(misspelt, text);
    QVERIFY(CheckFiles({misspelt}, names).warnings.contains(u"ed_net_int"_s));
  }
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::CorpusProjectsTest)
#include "test_corpus_projects.moc"
