<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>AdminActionButton</name>
    <message>
        <source>Admin</source>
        <translation>Msimamizi</translation>
    </message>
</context>
<context>
    <name>AppHeader</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Ondoka</translation>
    </message>
</context>
<context>
    <name>BuildTextField</name>
    <message>
        <source>Copy</source>
        <translation>Nakili</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Bandika</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chagua yote</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Previous month</source>
        <translation>Mwezi uliopita</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mwezi ujao</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>ExitPopup</name>
    <message>
        <source>Exit Kovalo</source>
        <translation>Funga Kovalo</translation>
    </message>
    <message>
        <source>Do you want to exit an Kovalo?</source>
        <translation>Je, unataka kufunga Kovalo?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hapana</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ndiyo</translation>
    </message>
</context>
<context>
    <name>GroupCard</name>
    <message>
        <source>GROUP CODE: </source>
        <translation>NAMBA YA KIKUNDI: </translation>
    </message>
    <message>
        <source>Logo of %1</source>
        <translation>Nembo ya %1</translation>
    </message>
    <message>
        <source>Since: </source>
        <translation>Tangu: </translation>
    </message>
</context>
<context>
    <name>GroupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>LoadFailedView</name>
    <message>
        <source>Retry</source>
        <translation>Jaribu tena</translation>
    </message>
</context>
<context>
    <name>LoginSignUpScreen</name>
    <message>
        <source>Transparent &amp; Efficient</source>
        <translation>Uwazi na Ufanisi</translation>
    </message>
    <message>
        <source>Safeguarding members&apos; interest..</source>
        <translation>Tunalinda maslahi ya wanachama..</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>INGIA</translation>
    </message>
    <message>
        <source>SIGNUP</source>
        <translation>JISAJILI</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Nambari ya simu</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Remember Phone number</source>
        <translation>Kumbuka nambari ya simu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Ingia</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>Badilisha PIN</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Jina la kwanza</translation>
    </message>
    <message>
        <source>Second Name</source>
        <translation>Jina la pili</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <source>Confirm PIN</source>
        <translation>Thibitisha PIN</translation>
    </message>
    <message>
        <source>If your chama/welfare group has Membership numbers, Please enter yours below. You can leave it blank</source>
        <translation>Kama chama au kikundi chako cha ustawi kina nambari za uanachama, tafadhali andika yako hapa chini. Unaweza kuiacha wazi</translation>
    </message>
    <message>
        <source>Member ID</source>
        <translation>Nambari ya mwanachama</translation>
    </message>
    <message>
        <source>By proceeding you agree to our terms &amp; conditions</source>
        <translation>Ukiendelea unakubali sheria na masharti yetu</translation>
    </message>
    <message>
        <source>Signup</source>
        <translation>Jisajili</translation>
    </message>
    <message>
        <source>Password Reset</source>
        <translation>Kubadilisha PIN</translation>
    </message>
    <message>
        <source>First request OTP by entering your account Email address OR Phone number. The OTP will be send to your email. Once you have it, come back here and select &quot;Already have OTP&quot; enter the OTP and new PIN to reset </source>
        <translation>Kwanza omba OTP kwa kuandika barua pepe AU nambari ya simu ya akaunti yako. OTP itatumwa kwa barua pepe yako. Ukiipata, rudi hapa uchague &quot;Tayari nina OTP&quot;, kisha andika OTP na PIN mpya ili kubadilisha </translation>
    </message>
    <message>
        <source>OTP Request</source>
        <translation>Omba OTP</translation>
    </message>
    <message>
        <source>Already have OTP</source>
        <translation>Tayari nina OTP</translation>
    </message>
    <message>
        <source>Account Email or Phone</source>
        <translation>Barua pepe au simu ya akaunti</translation>
    </message>
    <message>
        <source>OTP</source>
        <translation>OTP</translation>
    </message>
    <message>
        <source>New PIN</source>
        <translation>PIN mpya</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Badilisha</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Omba</translation>
    </message>
</context>
<context>
    <name>LoginSignUpScreenState</name>
    <message>
        <source>Login</source>
        <translation>Kuingia</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Usajili</translation>
    </message>
    <message>
        <source>Password Reset</source>
        <translation>Kubadilisha PIN</translation>
    </message>
    <message>
        <source>Provide Phone number</source>
        <translation>Andika nambari ya simu</translation>
    </message>
    <message>
        <source>Provide PIN</source>
        <translation>Andika PIN</translation>
    </message>
    <message>
        <source>Please wait as we authenticate you</source>
        <translation>Tafadhali subiri tunapokuthibitisha</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Uthibitisho</translation>
    </message>
    <message>
        <source>Provide First Name</source>
        <translation>Andika jina la kwanza</translation>
    </message>
    <message>
        <source>Provide Second Name</source>
        <translation>Andika jina la pili</translation>
    </message>
    <message>
        <source>Provide a valid email</source>
        <translation>Andika barua pepe sahihi</translation>
    </message>
    <message>
        <source>Provide a valid phone</source>
        <translation>Andika nambari ya simu sahihi</translation>
    </message>
    <message>
        <source>Provide two non-empty &amp; matching PINs</source>
        <translation>Andika PIN mbili zinazolingana, zisizo tupu</translation>
    </message>
    <message>
        <source>Please wait as we register you</source>
        <translation>Tafadhali subiri tunapokusajili</translation>
    </message>
    <message>
        <source>Provide a valid Email address or Phone number</source>
        <translation>Andika barua pepe au nambari ya simu sahihi</translation>
    </message>
    <message>
        <source>Please wait as we send OTP to email ..</source>
        <translation>Tafadhali subiri tunapotuma OTP kwa barua pepe ..</translation>
    </message>
    <message>
        <source>Requesting..</source>
        <translation>Tunaomba..</translation>
    </message>
    <message>
        <source>OTP, New PIN and Confirm PIN cannot be empty. In addition, New PIN and Confirm PIN must match.</source>
        <translation>OTP, PIN mpya na Thibitisha PIN haziwezi kuwa tupu. Pia, PIN mpya na Thibitisha PIN lazima zilingane.</translation>
    </message>
    <message>
        <source>Please wait as we reset your PIN...</source>
        <translation>Tafadhali subiri tunapobadilisha PIN yako...</translation>
    </message>
    <message>
        <source>Resetting...</source>
        <translation>Tunabadilisha...</translation>
    </message>
</context>
<context>
    <name>MyGroups</name>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <source>Specify Order Criteria</source>
        <translation>Chagua mpangilio</translation>
    </message>
    <message>
        <source>Order of the groups</source>
        <translation>Mpangilio wa vikundi</translation>
    </message>
    <message>
        <source> Group code or Group Name</source>
        <translation> Namba au jina la kikundi</translation>
    </message>
    <message>
        <source>You have not created or joined any group yet..</source>
        <translation>Bado hujaunda wala kujiunga na kikundi chochote..</translation>
    </message>
    <message>
        <source>Join An Existing Chama Group using the Group Code you received from your Group Leader - the person who invited you.</source>
        <translation>Jiunge na kikundi cha chama kilichopo kwa namba ya kikundi uliyopewa na kiongozi wa kikundi - mtu aliyekualika.</translation>
    </message>
    <message>
        <source>Join A Group</source>
        <translation>Jiunge na kikundi</translation>
    </message>
    <message>
        <source>Create a new Chama Group and invite members to join using the Group Code that will be generated.</source>
        <translation>Unda kikundi kipya cha chama na uwaalike wanachama wajiunge kwa namba ya kikundi itakayotolewa.</translation>
    </message>
    <message>
        <source>Create New Group</source>
        <translation>Unda kikundi kipya</translation>
    </message>
    <message>
        <source>Create Group</source>
        <translation>Unda kikundi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Unda</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Jina la kikundi</translation>
    </message>
    <message>
        <source>Number of members</source>
        <translation>Idadi ya wanachama</translation>
    </message>
    <message>
        <source>Join Group</source>
        <translation>Jiunge na kikundi</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Jiunge</translation>
    </message>
    <message>
        <source>Group Code</source>
        <translation>Namba ya kikundi</translation>
    </message>
</context>
<context>
    <name>MyGroupsState</name>
    <message>
        <source>Group Name</source>
        <translation>Jina la kikundi</translation>
    </message>
    <message>
        <source>Group Name Desc</source>
        <translation>Jina la kikundi (Z-A)</translation>
    </message>
    <message>
        <source>Your Groups (%1)</source>
        <translation>Vikundi vyako (%1)</translation>
    </message>
    <message>
        <source> NO MEMBER</source>
        <translation> HAKUNA MWANACHAMA</translation>
    </message>
    <message>
        <source> MEMBERS</source>
        <translation> WANACHAMA</translation>
    </message>
    <message>
        <source> MEMBER</source>
        <translation> MWANACHAMA</translation>
    </message>
    <message>
        <source>Group Access</source>
        <translation>Kuingia kikundini</translation>
    </message>
    <message>
        <source>You have been deactivated from the group. Please contact your Group Admin</source>
        <translation>Umesimamishwa katika kikundi hiki. Tafadhali wasiliana na msimamizi wa kikundi chako</translation>
    </message>
    <message>
        <source>Provide a name for the group</source>
        <translation>Andika jina la kikundi</translation>
    </message>
    <message>
        <source>Group size cant be empty or less than 2</source>
        <translation>Idadi ya wanachama haiwezi kuwa tupu wala chini ya 2</translation>
    </message>
    <message>
        <source>Please wait as we create the group..</source>
        <translation>Tafadhali subiri tunapounda kikundi..</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Kikundi</translation>
    </message>
    <message>
        <source>Provide the 5-digit group code</source>
        <translation>Andika namba ya kikundi yenye tarakimu 5</translation>
    </message>
    <message>
        <source>Please wait as we add you to the group..</source>
        <translation>Tafadhali subiri tunapokuongeza kwenye kikundi..</translation>
    </message>
    <message>
        <source>Joining Group</source>
        <translation>Kujiunga na kikundi</translation>
    </message>
    <message>
        <source>Join Group</source>
        <translation>Jiunge na kikundi</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Wasifu</translation>
    </message>
    <message>
        <source>Stop editing</source>
        <translation>Acha kuhariri</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>Click on the pen at the top right to edit values.</source>
        <translation>Bonyeza kalamu iliyo juu kulia ili kuhariri.</translation>
    </message>
    <message>
        <source>Profile picture</source>
        <translation>Picha ya wasifu</translation>
    </message>
    <message>
        <source>Phone number and Name cannot be changed.</source>
        <translation>Nambari ya simu na jina haviwezi kubadilishwa.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Confirm PIN</source>
        <translation>Thibitisha PIN</translation>
    </message>
</context>
<context>
    <name>ProfileState</name>
    <message>
        <source>Update Image</source>
        <translation>Badilisha picha</translation>
    </message>
    <message>
        <source>Update Email</source>
        <translation>Badilisha barua pepe</translation>
    </message>
    <message>
        <source>Updating Email..</source>
        <translation>Tunabadilisha barua pepe..</translation>
    </message>
    <message>
        <source>Update PIN</source>
        <translation>Badilisha PIN</translation>
    </message>
    <message>
        <source>Updating PIN..</source>
        <translation>Tunabadilisha PIN..</translation>
    </message>
    <message>
        <source>Email Update</source>
        <translation>Kubadilisha barua pepe</translation>
    </message>
    <message>
        <source>PIN Update</source>
        <translation>Kubadilisha PIN</translation>
    </message>
    <message>
        <source>Image Update</source>
        <translation>Kubadilisha picha</translation>
    </message>
    <message>
        <source>% uploaded..</source>
        <translation>% imepakiwa..</translation>
    </message>
    <message>
        <source>Provide a valid email</source>
        <translation>Andika barua pepe sahihi</translation>
    </message>
    <message>
        <source>Provide two non-empty &amp; matching PINs</source>
        <translation>Andika PIN mbili zinazolingana, zisizo tupu</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>Ok</source>
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>ScreenState</name>
    <message>
        <source>Could not reach the service. Check your connection and try again.</source>
        <translation>Imeshindikana kufikia huduma. Angalia mtandao wako kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>The service did not answer in time. Please try again.</source>
        <translation>Huduma haikujibu kwa wakati. Tafadhali jaribu tena.</translation>
    </message>
    <message>
        <source>The service is answering too slowly, so the request was stopped. Please try again later.</source>
        <translation>Huduma inajibu polepole mno, kwa hiyo ombi limesimamishwa. Tafadhali jaribu tena baadaye.</translation>
    </message>
    <message>
        <source>The service address is not safe (plain HTTP), so nothing was sent.</source>
        <translation>Anwani ya huduma si salama (HTTP tupu), kwa hiyo hakuna kilichotumwa.</translation>
    </message>
    <message>
        <source>The service&apos;s identity could not be verified, so nothing was sent. Check your connection and try again.</source>
        <translation>Utambulisho wa huduma haukuweza kuthibitishwa, kwa hiyo hakuna kilichotumwa. Angalia mtandao wako kisha ujaribu tena.</translation>
    </message>
    <message>
        <source>The service sent the request to an address that is not safe, so it was stopped.</source>
        <translation>Huduma ilielekeza ombi kwenye anwani isiyo salama, kwa hiyo limesimamishwa.</translation>
    </message>
    <message>
        <source>The service sent an answer that could not be read. Please try again.</source>
        <translation>Huduma ilituma jibu lisilosomeka. Tafadhali jaribu tena.</translation>
    </message>
    <message>
        <source>The chosen file could not be read on this device.</source>
        <translation>Faili uliyochagua haikuweza kusomwa kwenye kifaa hiki.</translation>
    </message>
    <message>
        <source>Failed to load data!</source>
        <translation>Imeshindikana kupakia data!</translation>
    </message>
    <message>
        <source>The figures shown are not up to date.</source>
        <translation>Takwimu zinazoonyeshwa si za sasa.</translation>
    </message>
    <message>
        <source>The service could not complete the request. Error code: </source>
        <translation>Huduma haikuweza kukamilisha ombi. Nambari ya hitilafu: </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Application Settings</source>
        <translation>Mipangilio ya programu</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Mipangilio ya wasifu</translation>
    </message>
    <message>
        <source>MPESA</source>
        <translation>M-Pesa</translation>
    </message>
    <message>
        <source>Automatically retrieve reference code from MPESA message</source>
        <translation>Chukua nambari ya muamala kutoka kwa ujumbe wa M-Pesa moja kwa moja</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Arifa</translation>
    </message>
    <message>
        <source>Mute my Alerts</source>
        <translation>Nyamazisha arifa zangu</translation>
    </message>
    <message>
        <source>Activity view</source>
        <translation>Mwonekano wa shughuli</translation>
    </message>
    <message>
        <source>Show Listview instead of Timeline</source>
        <translation>Onyesha orodha badala ya mfuatano wa wakati</translation>
    </message>
</context>
<context>
    <name>TileScreen</name>
    <message>
        <source>Add transaction</source>
        <translation>Ongeza muamala</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
</context>
<context>
    <name>TileScreenState</name>
    <message>
        <source>All Transactions</source>
        <translation>Miamala yote</translation>
    </message>
    <message>
        <source>All transaction made to date</source>
        <translation>Miamala yote iliyofanywa hadi leo</translation>
    </message>
    <message>
        <source>All Your Transactions</source>
        <translation>Miamala yako yote</translation>
    </message>
    <message>
        <source>All your approved transactions</source>
        <translation>Miamala yako yote iliyoidhinishwa</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Michango</translation>
    </message>
    <message>
        <source>Total contributions by members</source>
        <translation>Jumla ya michango ya wanachama</translation>
    </message>
    <message>
        <source>Your Contributions</source>
        <translation>Michango yako</translation>
    </message>
    <message>
        <source>All your contributions</source>
        <translation>Michango yako yote</translation>
    </message>
    <message>
        <source>Loans Taken</source>
        <translation>Mikopo iliyotolewa</translation>
    </message>
    <message>
        <source>All loans taken by members</source>
        <translation>Mikopo yote waliyochukua wanachama</translation>
    </message>
    <message>
        <source>Loans You Took</source>
        <translation>Mikopo uliyochukua</translation>
    </message>
    <message>
        <source>All the loans you took</source>
        <translation>Mikopo yote uliyochukua</translation>
    </message>
    <message>
        <source>Loans Repaid</source>
        <translation>Marejesho ya mikopo</translation>
    </message>
    <message>
        <source>All loans repaid by members</source>
        <translation>Mikopo yote iliyorejeshwa na wanachama</translation>
    </message>
    <message>
        <source>Loans You Repaid</source>
        <translation>Mikopo uliyorejesha</translation>
    </message>
    <message>
        <source>All the loans you repaid</source>
        <translation>Mikopo yote uliyorejesha</translation>
    </message>
    <message>
        <source>Fines Paid</source>
        <translation>Faini zilizolipwa</translation>
    </message>
    <message>
        <source>All fines paid by members</source>
        <translation>Faini zote zilizolipwa na wanachama</translation>
    </message>
    <message>
        <source>Fines You Paid</source>
        <translation>Faini ulizolipa</translation>
    </message>
    <message>
        <source>All the fines you paid</source>
        <translation>Faini zote ulizolipa</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Riba iliyolipwa</translation>
    </message>
    <message>
        <source>All Interest paid to date</source>
        <translation>Riba yote iliyolipwa hadi leo</translation>
    </message>
    <message>
        <source>Interest You Paid</source>
        <translation>Riba uliyolipa</translation>
    </message>
    <message>
        <source>All interest you paid to date</source>
        <translation>Riba yote uliyolipa hadi leo</translation>
    </message>
    <message>
        <source>Unpaid Loans</source>
        <translation>Mikopo isiyolipwa</translation>
    </message>
    <message>
        <source>Loans yet to be paid by members</source>
        <translation>Mikopo ambayo wanachama bado hawajalipa</translation>
    </message>
    <message>
        <source>Your Unpaid Loans</source>
        <translation>Mikopo unayodaiwa</translation>
    </message>
    <message>
        <source>All Loans you are yet to pay</source>
        <translation>Mikopo yote ambayo bado hujalipa</translation>
    </message>
    <message>
        <source>Unpaid Interest</source>
        <translation>Riba isiyolipwa</translation>
    </message>
    <message>
        <source>Interest yet to be paid by members</source>
        <translation>Riba ambayo wanachama bado hawajalipa</translation>
    </message>
    <message>
        <source>Your Unpaid Interests</source>
        <translation>Riba unayodaiwa</translation>
    </message>
    <message>
        <source>All Interests you are yet to pay</source>
        <translation>Riba yote ambayo bado hujalipa</translation>
    </message>
    <message>
        <source>Unpaid Fines</source>
        <translation>Faini zisizolipwa</translation>
    </message>
    <message>
        <source>Fines yet to be paid by members</source>
        <translation>Faini ambazo wanachama bado hawajalipa</translation>
    </message>
    <message>
        <source>Your Unpaid Fines</source>
        <translation>Faini unazodaiwa</translation>
    </message>
    <message>
        <source>All Fines you are yet to pay</source>
        <translation>Faini zote ambazo bado hujalipa</translation>
    </message>
    <message>
        <source>%1&apos;s Interest</source>
        <translation>Riba ya %1</translation>
    </message>
    <message>
        <source>Interest paid in %1</source>
        <translation>Riba iliyolipwa mwezi wa %1</translation>
    </message>
    <message>
        <source>Interest you paid in %1</source>
        <translation>Riba uliyolipa mwezi wa %1</translation>
    </message>
    <message>
        <source>Group Expenses</source>
        <translation>Matumizi ya kikundi</translation>
    </message>
    <message>
        <source>All group expenses incurred</source>
        <translation>Matumizi yote ya kikundi</translation>
    </message>
    <message>
        <source>Pending Transactions</source>
        <translation>Miamala inayosubiri</translation>
    </message>
    <message>
        <source>Yet to be approved, you can delete or edit</source>
        <translation>Bado haijaidhinishwa; unaweza kuifuta au kuihariri</translation>
    </message>
    <message>
        <source>Membership Fees</source>
        <translation>Ada za uanachama</translation>
    </message>
    <message>
        <source>Fee paid by joining members</source>
        <translation>Ada zinazolipwa na wanachama wapya</translation>
    </message>
    <message>
        <source>All Members</source>
        <translation>Wanachama wote</translation>
    </message>
    <message>
        <source>Group members profiles</source>
        <translation>Wasifu wa wanachama wa kikundi</translation>
    </message>
    <message>
        <source>%1&apos;s Account</source>
        <translation>Akaunti ya %1</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Salio lililopo</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Akiba</translation>
    </message>
</context>
<context>
    <name>TotalsStrip</name>
    <message>
        <source>Profile</source>
        <translation>Wasifu</translation>
    </message>
</context>
<context>
    <name>WorkspaceState</name>
    <message>
        <source>Home</source>
        <translation>Nyumbani</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Shughuli</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akaunti</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
</context>
</TS>
