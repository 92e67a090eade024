#pragma once
// The own-server account mode's texts, one class-level field per key. The hub overwrites the two
// "did not reach the server" texts at start-up; the rest stay as written here.
#include <string>

class TextStrings {
public:
    TextStrings() = delete;

    static inline std::string ACCOUNT_EMPTY = "请输入账号。";
    static inline std::string ACCOUNT_NOT_ALPHANUMERIC = "账号只能由英文字母和数字组成。";
    static inline std::string PASSWORD_EMPTY = "请输入密码。";
    static inline std::string PASSWORD_NOT_ALPHANUMERIC = "密码只能由英文字母和数字组成。";
    static inline std::string NAME_EMPTY = "请输入真实姓名。";
    static inline std::string CID_EMPTY = "请输入身份证号码。";
    static inline std::string CID_FORM_ERROR = "身份证号码格式不正确，请输入15到18位的字母或数字。";
    static inline std::string REQUEST_REPEAT = "请求正在处理中，请稍候。";
    static inline std::string UNDERAGE_REGIST_TIP =
        "注册成功。您是未成年玩家，游戏时间将受到防沉迷规定的限制。";
    static inline std::string REGIST_FAIL_UNKNOWN = "网络链接失败。";
    // "{0}": whole minutes left today.
    static inline std::string UNDERAGE_LOGIN_TIP = "您是未成年玩家，今天还可以游戏{0}分钟。请合理安排游戏时间。";
    static inline std::string TITLE_HEALTHY = "健康游戏提示";
    static inline std::string CONFIRM = "确认";
    static inline std::string LOGIN_FAIL_UNKNOWN = "网络链接失败。";
    static inline std::string LOGOUT_FAIL_UNKNOWN = "注销失败，请检查网络后重试。";
    static inline std::string TITLE_TIP = "提示信息";
    static inline std::string QUIT_GAME = "退出游戏";
    static inline std::string DISCONNECTED = "与服务器的连接已断开，请重新登录。";
    static inline std::string OTHER_DEVICE_LOGIN = "您的账号已在其他设备上登录。";
    static inline std::string UNDERAGE_TIME_END = "您今天的游戏时间已用完，请注意休息。";
    // "{0}": seconds left.
    static inline std::string UNDERAGE_TIME_SECONDS = "您今天的游戏时间还剩{0}秒。";
    // "{0}": minutes left.
    static inline std::string UNDERAGE_TIME_MINUTES = "您今天的游戏时间还剩{0}分钟。";
    static inline std::string UNDERAGE_TIME_CURFEW = "现在是未成年人禁止游戏的时段，请注意休息。";
    static inline std::string UNDERAGE_TIME_CURFEW_SECONDS = "距离未成年人禁止游戏的时段还有{0}秒。";
    static inline std::string UNDERAGE_TIME_CURFEW_MINUTES = "距离未成年人禁止游戏的时段还有{0}分钟。";
    static inline std::string REAL_NAME_REGISTRATION =
        "根据国家相关规定，游戏用户需要进行实名认证。未实名认证的账号将无法进入游戏。";
    static inline std::string AGE_TIP = "本游戏适合8岁以上的玩家。未成年玩家的游戏时间受防沉迷规定的限制。";
    static inline std::string UNKNOWN_ERROR = "发生未知错误，请稍后重试。";
};
